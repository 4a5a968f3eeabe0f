# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the SHA-256 of INPUT in hex and its size in bytes, parted by a blank, into OUTPUT:
#   cmake -DINPUT=FILE -DOUTPUT=FILE -P digest.cmake
file(SHA256 "${INPUT}" digest)
file(SIZE "${INPUT}" size)
file(WRITE "${OUTPUT}" "${digest} ${size}\n")
