# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The certificate's steps for the real-window tests: reading the window's pixels, the password
# prompt, dragging, storing, printing into a PDF file, changing the password and ending the
# program. Source it after xsession.sh.
# shellcheck shell=bash
: "${session_dir:?source xsession.sh first}" "${HubTitle:?}" "${StartTitle:?}"

CertificateTitle=$(title_of frmUrkunde) || exit 1
PromptTitle=$(title_of frmPasswort) || exit 1
ChangeTitle=$(title_of frmChangePW) || exit 1
# Where the name and the score stand on a certificate nobody has laid out yet.
NameBox=$(control_box frmUrkunde cmdLabel 0) || exit 1
# shellcheck disable=SC2034 # the suites read it
ScoreBox=$(control_box frmUrkunde cmdLabel 1) || exit 1

# How many pixels of the image have this colour.
colour_pixels() {
    convert "$1" -fuzz 5% -fill white +opaque "$2" -fill black -opaque "$2" \
        -format "%[fx:round((1-mean)*w*h)]" info:
}

# How many pixels of the last screenshot, in the box WxH+X+Y, are dark like the texts.
dark_pixels() {
    convert "$session_dir/shot.png" -crop "$1" +repage -colorspace Gray -threshold 30% -negate \
        -format "%[fx:round(mean*w*h)]" info:
}

# Whether the certificate shows a text at the name's place of a certificate not laid out yet
# (the top-left corner), or under the pointer at 500, 300.
text_in_corner() { shot "$urkunde" && (($(dark_pixels "$NameBox") > 20)); }
corner_empty() { shot "$urkunde" && (($(dark_pixels "$NameBox") == 0)); }
text_at_pointer() { shot "$urkunde" && (($(dark_pixels 60x24+470+288) > 20)); }
heading_shown() { shot "$urkunde" && (($(colour_pixels "$session_dir/shot.png" "#FF6666") > 2000)); }

# Clicks a button of the certificate.
press_certificate() {
    click_control "$urkunde" frmUrkunde "$1"
}

# Ends the program the regular way: "Beenden" on the certificate, "Ende" on the hub, Esc on the
# name screen and Enter on the thank-you box.
end_program() {
    press_certificate cmdBeenden
    wait_gone "$CertificateTitle"
    end_from_hub
}

open_certificate() {
    focus "${hub:?reach the hub first}"
    click_control "$hub" frmAuswahl cmdUrkunde
    urkunde=$(wait_window "$CertificateTitle") || exit 1
    [[ $(client_size "$urkunde") == "$(screen_size frmUrkunde)" ]] || fail "certificate client area is $(client_size "$urkunde")"
    focus "$urkunde"
}

# Types into the password prompt that "Editieren" opens and confirms with Enter; with
# "refused", the message "Passwort ist falsch!" is expected and confirmed first. The message
# belongs to the prompt, so that a window manager keeps it in front of the prompt: beneath it,
# no one could see or confirm it, and the prompt takes no input while it is open.
prompt_with() {
    press_certificate cmdEdit
    local prompt box
    prompt=$(wait_window "$PromptTitle") || exit 1
    focus "$prompt"
    xdotool type --delay 30 "$1"
    xdotool key Return
    if [[ "${2:-}" == "refused" ]]; then
        box=$(wait_window "Zeigerdiplom") || exit 1
        [[ $(xprop -id "$box" WM_TRANSIENT_FOR) == *"$(printf '0x%x' "$prompt")"* ]] \
            || fail "the message box does not belong to the password prompt: $(xprop -id "$box" WM_TRANSIENT_FOR)"
        confirm_box "Zeigerdiplom"
    fi
    wait_gone "$PromptTitle"
    focus "$urkunde"
}

# Dismisses the message box with this title.
confirm_box() {
    local box
    box=$(wait_window "$1") || exit 1
    focus "$box"
    xdotool key Return
    wait_gone "$1"
}

conf="$XDG_CONFIG_HOME/Zeigerdiplom/Zeigerdiplom.conf"

# Drags the selected text from a spot of the background at 600, 230 to 500, 300: its centre
# lands under the pointer and the top-left corner is empty. The spot is empty in the built-in
# layout, in the packaged one (its name in the middle above it) and in the classroom tests' own.
drag_name_to_pointer() {
    xdotool mousemove --window "$urkunde" 600 230 mousedown 1
    xdotool mousemove --window "$urkunde" 450 250
    xdotool mousemove --window "$urkunde" 500 300
    xdotool mouseup 1
    eventually text_at_pointer || fail "the name is not under the pointer"
    corner_empty || fail "the name did not leave the corner"
}

# "Speichern", waiting until the stored layout passes the check given.
store_layout() {
    press_certificate cmdSpeichern
    eventually "$@" || fail "the layout was not stored as expected: $(cat "$conf" 2>/dev/null)"
}
name_stored_inside() { grep -q '^Urkunde0Y=[0-9]' "$conf" 2>/dev/null; }

# "Drucken": Qt's printer dialog in German, printing into a PDF file in the home folder; the
# page shows the picture and none of the buttons.
print_to_pdf() {
    press_certificate cmdDrucken
    local printer
    pdf=""
    printer=$(wait_window "Drucken") || exit 1
    focus "$printer"
    xdotool key Return
    wait_gone "Drucken"
    # The dialog offers the home folder, the test's own, for the file.
    eventually pdf_printed || fail "no PDF was printed"
    # The file shows up as soon as the printing starts; it is read once it has stopped growing.
    pdf_size=""
    eventually pdf_whole
    pdfinfo "$pdf" | grep -Eq '^Pages: +1$' || fail "the PDF has not one page: $(pdfinfo "$pdf")"
    pdftoppm -r 96 -png -singlefile "$pdf" "$session_dir/page"
    (($(colour_pixels "$session_dir/page.png" "#FF6666") > 2000)) || fail "the print does not show the picture"
    for face in "#0000FF" "#00FFFF" "#FF0000"; do
        (($(colour_pixels "$session_dir/page.png" "$face") == 0)) || fail "the print shows the button of colour $face"
    done
    rm -f "$pdf"
}

# Whether a PDF file has come into the home folder since the layout was stored; its name is left
# in pdf.
pdf_printed() {
    pdf=$(find "$HOME" -maxdepth 1 -name '*.pdf' -newer "$conf" 2>/dev/null | head -n1)
    [[ -n "$pdf" ]]
}

# Whether the PDF is one whole page and kept its size since the last look (in pdf_size).
pdf_whole() {
    local last=$pdf_size
    pdf_size=$(stat -c %s "$pdf")
    [[ "$pdf_size" == "$last" ]] && pdfinfo "$pdf" 2>/dev/null | grep -Eq '^Pages: +1$'
}

# Outside edit mode: the master password is refused by the prompt itself, and opens the change
# dialog by "Ändern", which stores the new password given.
change_password() {
    prompt_with "Klassenlehrer" refused
    press_certificate cmdEdit
    local prompt change
    prompt=$(wait_window "$PromptTitle") || exit 1
    focus "$prompt"
    click_control "$prompt" frmPasswort cmdChangePW
    change=$(wait_window "$ChangeTitle") || exit 1
    focus "$change"
    xdotool type --delay 30 "Klassenlehrer"
    xdotool key Tab
    xdotool type --delay 30 "$1"
    xdotool key Return
    wait_gone "$ChangeTitle"
    eventually grep -q "^Passwort=$1\$" "$conf" || fail "the new password was not stored"
    focus "$urkunde"
}
