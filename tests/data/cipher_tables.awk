# Writes the result of the cipher's two character rules for every text code
# m (one line each, 0 to 255) and keyword code k (two hex digits each, 0 to
# 255), worked out step by step from the rules as they are written, apart
# from the program's code. Run once; the tests read the tables it wrote:
#
#   awk -v mode=encipher -f cipher_tables.awk > encipher.txt
#   awk -v mode=decipher -f cipher_tables.awk > decipher.txt
function low8(value) { return ((value % 256) + 256) % 256 }
function encipher(m, k,   t) {
  t = m + k - 64               # a signed integer wider than 8 bits
  if (t > 90) t = t - 26
  return low8(t)
}
function decipher(m, k,   u) {
  u = m - k + 64
  if (u < 0) u = 65536 + u     # 16-bit unsigned
  if (u >= 65) return low8(u)
  return low8(m - k + 90)
}
BEGIN {
  for (m = 0; m < 256; m++) {
    line = ""
    for (k = 0; k < 256; k++)
      line = line sprintf("%02x", mode == "encipher" ? encipher(m, k) : decipher(m, k))
    print line
  }
}
