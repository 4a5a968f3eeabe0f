# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A private CUPS server for the print tests: Debian's cupsd on a socket in a temporary folder,
# reached through CUPS_SERVER, with queues whose backend writes each job into a folder. Nothing
# outside the folder changes, and the server stops when the test ends. Source it after
# xsession.sh, then call start_print_server; add_queue NAME PAPER makes a queue whose jobs land
# in "$jobs/NAME".
# shellcheck shell=bash

print_dir=$(mktemp -d)
jobs="$print_dir/jobs"
cupsd_pid=""

stop_print_server() {
    if [[ -n "$cupsd_pid" ]]; then
        kill "$cupsd_pid" 2>/dev/null
        wait "$cupsd_pid" 2>/dev/null
        cupsd_pid=""
    fi
    rm -rf "$print_dir"
}

start_print_server() {
    command -v cupsd >/dev/null || command -v /usr/sbin/cupsd >/dev/null || fail "cupsd is not installed"
    local root="$print_dir/root" bin="$print_dir/bin"
    mkdir -p "$root/ppd" "$bin/backend" "$bin/filter" "$print_dir"/{spool,tmp,cache,state,log} "$jobs"
    chmod 755 "$print_dir" "$jobs"
    chmod 1777 "$print_dir/tmp"
    # Installed programs that CUPS runs beside the backend (the IPP notifier, the daemons) are
    # the system's; only the backend is this test's.
    ln -s /usr/lib/cups/daemon "$bin/daemon"
    ln -s /usr/lib/cups/notifier "$bin/notifier"
    # The backend: without arguments it names its device; with them it writes the job (a file
    # given, or standard input) and the job's options beside it.
    cat >"$bin/backend/jobfolder" <<'BACKEND'
#!/bin/sh
if [ $# -eq 0 ]; then
    echo 'direct jobfolder "Unknown" "Job folder"'
    exit 0
fi
dir=${DEVICE_URI#jobfolder:}
out="$dir/job-$1"
if [ $# -ge 6 ]; then cat "$6" >"$out.part"; else cat >"$out.part"; fi
printf '%s\n' "$5" >"$out.options"
mv "$out.part" "$out.pdf"
BACKEND
    # Run as root, CUPS runs a backend as root only if no one else may run it.
    chmod 700 "$bin/backend/jobfolder"
    # Every file the server writes lies in the folder (the list of queues and the keys too,
    # which would go to /run/cups and /etc/cups), so two servers side by side never meet.
    cat >"$print_dir/cups-files.conf" <<FILES
ServerRoot $root
ServerBin $bin
DataDir /usr/share/cups
RequestRoot $print_dir/spool
TempDir $print_dir/tmp
CacheDir $print_dir/cache
StateDir $print_dir/state
ErrorLog $print_dir/log/error_log
AccessLog $print_dir/log/access_log
PageLog $print_dir/log/page_log
Printcap $print_dir/printcap
ServerKeychain $print_dir/ssl
CreateSelfSignedCerts no
FileDevice No
FILES
    cat >"$print_dir/cupsd.conf" <<CONF
Listen $print_dir/cups.sock
LogLevel warn
AccessLogLevel all
ServerName localhost
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
    cp "$print_dir/cupsd.conf" "$root/cupsd.conf"
    cp "$print_dir/cups-files.conf" "$root/cups-files.conf"
    /usr/sbin/cupsd -f -c "$root/cupsd.conf" -s "$root/cups-files.conf" >"$print_dir/log/cupsd.out" 2>&1 &
    cupsd_pid=$!
    # Clients on the same machine read a queue's PPD from the server's folder, as they read
    # /etc/cups/ppd for the system's server.
    export CUPS_SERVER="$print_dir/cups.sock" CUPS_SERVERROOT="$root"
    eventually print_server_running || fail "the private CUPS server did not start: $(cat "$print_dir"/log/*)"
}

print_server_running() {
    kill -0 "$cupsd_pid" 2>/dev/null || fail "the private CUPS server ended at start: $(cat "$print_dir"/log/*)"
    lpstat -r 2>/dev/null | grep -q 'is running'
}

# A queue that takes PDF as it is, on paper A4 or Letter by default.
add_queue() {
    local name=$1 paper=$2 ppd="$print_dir/$1.ppd"
    mkdir -p "$jobs/$name"
    chmod 777 "$jobs/$name"
    cat >"$ppd" <<PPD
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "JOBFOLDR.PPD"
*Manufacturer: "Test"
*Product: "(Job folder)"
*ModelName: "Job folder"
*ShortNickName: "Job folder"
*NickName: "Job folder"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter2: "application/pdf application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: $paper
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*PageSize Letter/US Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: $paper
*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*PageRegion Letter/US Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: $paper
*ImageableArea A4/A4: "18 36 577 806"
*ImageableArea Letter/US Letter: "18 36 594 756"
*DefaultPaperDimension: $paper
*PaperDimension A4/A4: "595 842"
*PaperDimension Letter/US Letter: "612 792"
PPD
    lpadmin -p "$name" -E -v "jobfolder:$jobs/$name" -P "$ppd" 2>&1 | grep -v 'deprecated' >&2
    lpstat -p "$name" >/dev/null 2>&1 || fail "queue $name was not set up: $(cat "$print_dir"/log/*)"
}

# Waits for the queue's next job and prints its file name.
wait_job() {
    eventually job_printed "$1" && echo "$job"
}

job_printed() {
    job=$(find "$jobs/$1" -name 'job-*.pdf' 2>/dev/null | head -n1)
    [[ -n "$job" ]]
}

# Waits for the server's answer to a job sent to the queue and prints its status as the access
# log names it (successful-ok, server-error-not-accepting-jobs, ...).
wait_answer() {
    eventually answered "$1" && awk '{ print $NF }' <<<"$answer"
}

answered() {
    answer=$(grep -E "\"POST /printers/$1 HTTP/[0-9.]+\" [0-9]+ [0-9-]+ (Print-Job|Create-Job) " \
        "$print_dir/log/access_log" 2>/dev/null | tail -n1)
    [[ -n "$answer" ]]
}

trap 'stop_print_server; cleanup' EXIT
