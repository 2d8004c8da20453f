# Reads a moc output file; succeeds when its meta data names a type that moc left unresolved and
# that may be one of Qt's (its name, or a template argument of it, starts with Q). Each class's
# string table comes before its meta data, so indexes are looked up in the latest table.
/qt_meta_stringdata_.* = \{/ { delete literal }
/^QT_MOC_LITERAL\(/ {
  index_ = $0; sub(/^QT_MOC_LITERAL\(/, "", index_); sub(/,.*/, "", index_)
  text = $0; sub(/^[^"]*"/, "", text); sub(/"$/, "", text)
  literal[index_] = text
  next
}
{
  line = $0
  while (match(line, /0x80000000 \| [0-9]+/)) {
    name = literal[substr(line, RSTART + 13, RLENGTH - 13)]
    if (name ~ /(^|[^A-Za-z0-9_])Q/) found = 1
    line = substr(line, RSTART + RLENGTH)
  }
}
END { exit found ? 0 : 1 }
