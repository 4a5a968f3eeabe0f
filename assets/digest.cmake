# Writes the SHA-256 of INPUT, in hex and nothing else, into OUTPUT:
#   cmake -DINPUT=FILE -DOUTPUT=FILE -P digest.cmake
file(SHA256 "${INPUT}" digest)
file(WRITE "${OUTPUT}" "${digest}\n")
