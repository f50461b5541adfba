#!/usr/bin/python3
# The peer of quelmar-calc --csv in the batch benchmark: the same job done the
# plain way in Python. For each data file named on standard input (NUL
# separated), read it as CP932, take the six values of lines 3 to 8 and
# write one CSV row with the pressure loss from fluids' Colebrook solver.
import sys

from fluids.core import Reynolds
from fluids.friction import Colebrook

out = sys.stdout
out.write("file,Re,P (kPa)\r\n")
for name in sys.stdin.buffer.read().split(b"\0"):
    if not name:
        continue
    with open(name, encoding="cp932", newline="") as file:
        lines = file.read().split("\r\n")
    D, L, e, rho, mu, V = (float(line.partition("＝")[2]) for line in lines[2:8])
    D, e, mu, V = D / 1000, e / 1000, mu / 1000, V / 3600
    u = V / (3.14 * (D / 2) ** 2)
    Re = Reynolds(V=u, D=D, rho=rho, mu=mu)
    fd = 64 / Re if Re <= 2300 else Colebrook(Re, e / D)
    P = fd * L / D * rho * u * u / 2 / 1000
    out.write(f"{name.decode(errors='surrogateescape')},{Re:.9g},{P:.9g}\r\n")
