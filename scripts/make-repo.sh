#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a school's apt repository: one suite per Debian release, each holding the packages
# built for that release, signed with the school's key.
#
#   scripts/make-repo.sh REPO_DIR RELEASE=DEB_DIR...
#
# Packages already in the repository stay (a new version is added beside the older ones, as a
# school publishes its updates); the indexes and signatures are written afresh. The key is
# REPO_KEY (a key id or fingerprint in the caller's GnuPG keyring, GNUPGHOME honoured). Without
# one, a throw-away key is made once in REPO_DIR.key/ beside the repository and used again by
# later runs. The public key goes into the repository's top folder, as
# zeigerdiplom-archive-keyring.gpg (binary, for signed-by) and .asc.
set -euo pipefail
repo=${1:?usage: make-repo.sh REPO_DIR RELEASE=DEB_DIR...}
shift
[[ $# -gt 0 ]] || { echo "usage: make-repo.sh REPO_DIR RELEASE=DEB_DIR..." >&2; exit 1; }
command -v apt-ftparchive >/dev/null && command -v gpg >/dev/null ||
    "$(dirname "$0")/ensure-deps.sh" --only apt-utils gnupg
mkdir -p "$repo"
repo=$(realpath "$repo")

if [[ -n "${REPO_KEY:-}" ]]; then
    key=$REPO_KEY
else
    export GNUPGHOME="$repo.key"
    if [[ ! -f "$GNUPGHOME/key-id" ]]; then
        rm -rf "$GNUPGHOME"
        mkdir -m 700 "$GNUPGHOME"
        gpg --batch --quiet --passphrase '' --quick-generate-key \
            "Zeigerdiplom school repository (throw-away key) <zeigerdiplom@velmstift.example>" ed25519 sign 2y
        gpg --batch --with-colons --list-secret-keys 2>/dev/null | awk -F: '$1 == "fpr" { print $10; exit }' >"$GNUPGHOME/key-id"
        echo "made a throw-away signing key in $GNUPGHOME"
    fi
    key=$(cat "$GNUPGHOME/key-id")
fi
gpg --batch --quiet --list-secret-keys "$key" >/dev/null 2>&1 || { echo "no secret key $key" >&2; exit 1; }

cd "$repo"
for pair in "$@"; do
    release=${pair%%=*} debs=${pair#*=}
    [[ "$pair" == *=* && -d "$debs" ]] || { echo "not RELEASE=DEB_DIR: $pair" >&2; exit 1; }
    mkdir -p "pool/$release" "dists/$release/main/binary-amd64"
    found=0
    for deb in "$debs"/*.deb; do
        # Debug symbols stay out, as Debian keeps them in an archive of their own, and so do the
        # tests of the installed program, which no classroom PC needs.
        [[ "$deb" == *-dbgsym_* || "$deb" == */zeigerdiplom-tests_* ]] && continue
        cp "$deb" "pool/$release/"
        found=1
    done
    [[ $found == 1 ]] || { echo "no packages in $debs" >&2; exit 1; }
    apt-ftparchive packages "pool/$release" >"dists/$release/main/binary-amd64/Packages"
    gzip -9nkf "dists/$release/main/binary-amd64/Packages"
    apt-ftparchive \
        -o APT::FTPArchive::Release::Origin=Zeigerdiplom \
        -o APT::FTPArchive::Release::Label=Zeigerdiplom \
        -o APT::FTPArchive::Release::Suite="$release" \
        -o APT::FTPArchive::Release::Codename="$release" \
        -o APT::FTPArchive::Release::Architectures=amd64 \
        -o APT::FTPArchive::Release::Components=main \
        release "dists/$release" >"dists/$release/Release.new"
    mv "dists/$release/Release.new" "dists/$release/Release"
    gpg --batch --yes --quiet --local-user "$key" --clearsign -o "dists/$release/InRelease" "dists/$release/Release"
    gpg --batch --yes --quiet --local-user "$key" --armor --detach-sign -o "dists/$release/Release.gpg" "dists/$release/Release"
    echo "$release: $(grep -c '^Package:' "dists/$release/main/binary-amd64/Packages") package versions"
done
gpg --batch --yes --export "$key" >zeigerdiplom-archive-keyring.gpg
gpg --batch --yes --armor --export "$key" >zeigerdiplom-archive-keyring.asc
echo "repository in $repo, signed by $key; public key: $repo/zeigerdiplom-archive-keyring.gpg"
