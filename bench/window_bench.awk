# Turns window_bench's QtTest output into one line per figure, in
# milliseconds, against its target. Under the hand-timed figures (medians)
# comes the first one in the process, which a user meets on the first click,
# against the same target.
function target(name) {
  if (name ~ /^calculate\(\)/) return 2
  if (name ~ /^(save|open)/) return 5
  if (name ~ /^firstShow/) return 20
  return 0
}
/^QINFO/ { sub(/^QINFO *: WindowBench::/, ""); tag = $0; sub(/ first in this process.*/, "", tag); sub(/\(\)$/, "", tag)
           note = $0; sub(/^[^ ]* /, "", note); info[tag] = note; next }
/^FAIL/ { failed = failed "\n" $0; next }
/^RESULT/ { name = $0; sub(/^RESULT : WindowBench::/, "", name); sub(/:$/, "", name)
            sub(/:"/, "(", name); sub(/"$/, ")", name); sub(/\(\)\(/, "(", name); next }
name != "" && /secs/ {
  value = $1; gsub(/,/, "", value); unit = $2
  ms = unit ~ /^nsecs/ ? value / 1e6 : unit ~ /^usecs/ ? value / 1e3 : value
  t = target(name)
  verdict = t ? (ms < t ? sprintf("< %g ms met", t) : sprintf(">= %g ms NOT MET", t)) : ""
  key = name; sub(/\(\)$/, "", key)
  printf "  %-34s %9.3f ms  %s\n", name, ms, verdict
  if (key in info) {
    first = info[key]; sub(/^first in this process /, "", first); sub(/ ms.*/, "", first)
    rest = info[key]; sub(/^[^,]*, /, "", rest)
    verdict = t ? (first + 0 < t ? sprintf("< %g ms met", t) : sprintf(">= %g ms NOT MET", t)) : ""
    printf "    %-32s %9.3f ms  %s  (%s)\n", "first in this process", first, verdict, rest
  }
  name = ""
}
END { if (failed != "") print "benchmark failures:" failed }
