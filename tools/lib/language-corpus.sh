# The German and English texts of Debian's packages that the analysis'
# language models are counted from, and the others, of other packages, that
# its benchmark measures it on: never the same files, so that the benchmark
# tries texts the models have not seen. Sourced by tools/language-tables.sh
# and bench/analysis_quality.sh; install-deps.sh's groups "models" and
# "bench" install the packages named here.
#
#   corpus_write counted|held-out DIR   writes DIR/LANG-GENRE.txt, UTF-8 with
#                                       LF line breaks, one file per genre
#
# Kept out of both, for a check of their own: manpages-de, manpages (the
# English manual pages), libreoffice-help-*, debian-reference-* and the
# licence texts of base-files.

# Fortune files the benchmark takes its prose from; the others are counted.
GERMAN_HELD_OUT_FORTUNES=(zitate)
ENGLISH_HELD_OUT_FORTUNES=(literature people wisdom science)

# Packages whose manual pages, message catalogues, copyright files and
# READMEs are counted, and those the benchmark takes them from.
COUNTED_PACKAGES=(coreutils dpkg-dev apt passwd procps man-db bash tar libdpkg-perl dpkg wget)
HELD_OUT_PACKAGES=(login psmisc debianutils xz-utils adduser findutils grep diffutils git
  net-tools gettext-base gnupg-l10n)
# The message catalogues of the packages above (their names differ).
COUNTED_CATALOGUES=(coreutils dpkg-dev apt passwd procps-ng man-db bash tar dpkg wget)
HELD_OUT_CATALOGUES=(shadow psmisc debianutils xz adduser findutils grep diffutils git
  net-tools gettext-runtime gnupg2)

# Prints the fortune files of DIR, pictures left out, but for (counted) or
# only (held-out) the files named.
_corpus_fortunes() { # ROLE DIR NAME...
  local role=$1 dir=$2 file name held
  shift 2
  for file in "$dir"/*; do
    [ -f "$file" ] && [[ "$file" != *.dat && "$file" != *.u8 ]] || continue
    name=$(basename "$file")
    case " art ascii-art asciiart " in *" $name "*) continue ;; esac
    held=counted
    case " $* " in *" $name "*) held=held-out ;; esac
    # A record's "%" line is no text.
    [ "$held" = "$role" ] && grep -v '^%$' "$file"
  done
}

# The manual pages of the packages in LANG ("de", or "" for English), as
# man shows them: justified, indented, in UTF-8.
_corpus_manuals() { # LANG PACKAGE...
  local lang=$1 page
  shift
  for page in $(dpkg -L "$@" 2>/dev/null | grep -E "^/usr/share/man/${lang:+$lang/}man[1-8]/.*\.gz$" | sort -u); do
    MANWIDTH=80 LC_ALL=C.UTF-8 man -E UTF-8 -l "$page" 2>/dev/null | col -b
  done
}

# The messages of the catalogues, German translations (msgstr) or their
# English originals (msgid), a blank line after each; the header left out.
_corpus_messages() { # msgstr|msgid CATALOGUE...
  local field=$1 name
  shift
  for name in "$@"; do
    local mo=/usr/share/locale/de/LC_MESSAGES/$name.mo
    [ -f "$mo" ] || continue
    msgunfmt --no-wrap "$mo" 2>/dev/null | awk -v field="$field" '
      function flush() { if (text != "") { gsub(/\\n/, "\n", text); gsub(/\\t/, "\t", text)
                                            gsub(/\\"/, "\"", text); gsub(/\\\\/, "\\", text)
                                            print text "\n" }; text = "" }
      /^msgid / { flush(); on = field == "msgid" }
      /^msgid_plural / { flush(); on = field == "msgid" }
      /^msgstr/ { flush(); on = field == "msgstr" }
      /"/ && on { line = $0; sub(/^[^"]*"/, "", line); sub(/"$/, "", line); text = text line }
      END { flush() }' | awk 'BEGIN { RS = ""; ORS = "\n\n" } !/^Project-Id-Version:/'
  done
}

# The copyright files and READMEs of the packages.
_corpus_docs() { # copyright|readme PACKAGE...
  local kind=$1 file
  shift
  for file in $(dpkg -L "$@" 2>/dev/null | grep -E "^/usr/share/doc/[^/]+/$([ "$kind" = copyright ] && echo 'copyright$' || echo 'README[^/]*$')" | sort -u); do
    case "$file" in *.gz) zcat "$file" ;; *) cat "$file" ;; esac
  done
}

_corpus_html() { # FILE...: the text of HTML pages, tags left out
  sed -e 's#</\(p\|h[1-6]\|li\|dt\|dd\|div\|tr\|title\)>#&\n#g' "$@" |
    sed -e 's/<[^>]*>//g; s/&nbsp;/ /g; s/&lt;/</g; s/&gt;/>/g; s/&quot;/"/g; s/&amp;/\&/g' | cat -s
}

corpus_write() { # counted|held-out DIR
  local role=$1 dir=$2
  mkdir -p "$dir"
  _corpus_fortunes "$role" /usr/share/games/fortunes/de "${GERMAN_HELD_OUT_FORTUNES[@]}" >"$dir/de-prose.txt"
  _corpus_fortunes "$role" /usr/share/games/fortunes "${ENGLISH_HELD_OUT_FORTUNES[@]}" >"$dir/en-prose.txt"
  if [ "$role" = counted ]; then
    zcat /usr/share/developers-reference/de/developers-reference.txt.gz >"$dir/de-documentation.txt"
    zcat /usr/share/developers-reference/developers-reference.txt.gz >"$dir/en-documentation.txt"
    _corpus_manuals de "${COUNTED_PACKAGES[@]}" >"$dir/de-manuals.txt"
    _corpus_manuals "" "${COUNTED_PACKAGES[@]}" >"$dir/en-manuals.txt"
    _corpus_messages msgstr "${COUNTED_CATALOGUES[@]}" >"$dir/de-messages.txt"
    _corpus_messages msgid "${COUNTED_CATALOGUES[@]}" >"$dir/en-messages.txt"
    _corpus_docs copyright "${COUNTED_PACKAGES[@]}" >"$dir/en-copyright.txt"
    _corpus_docs readme "${COUNTED_PACKAGES[@]}" >"$dir/en-readme.txt"
  else
    _corpus_html /usr/share/doc/debian/FAQ/de/*.de.html /usr/share/doc/maint-guide-de/html/*.de.html \
      >"$dir/de-documentation.txt"
    { zcat /usr/share/doc/debian/FAQ/debian-faq.en.txt.gz
      _corpus_html /usr/share/doc/maint-guide/html/*.en.html; } >"$dir/en-documentation.txt"
    _corpus_manuals de "${HELD_OUT_PACKAGES[@]}" >"$dir/de-manuals.txt"
    _corpus_manuals "" "${HELD_OUT_PACKAGES[@]}" >"$dir/en-manuals.txt"
    _corpus_messages msgstr "${HELD_OUT_CATALOGUES[@]}" >"$dir/de-messages.txt"
    _corpus_messages msgid "${HELD_OUT_CATALOGUES[@]}" >"$dir/en-messages.txt"
    _corpus_docs copyright "${HELD_OUT_PACKAGES[@]}" >"$dir/en-copyright.txt"
    _corpus_docs readme "${HELD_OUT_PACKAGES[@]}" >"$dir/en-readme.txt"
    # Texts that are not prose, in no language: tables, lists of numbers,
    # source code.
    cat /usr/share/zoneinfo/zone1970.tab /usr/share/zoneinfo/iso3166.tab /etc/services \
      /etc/protocols >"$dir/any-tables.txt"
    cat /usr/share/misc/pci.ids >"$dir/any-lists.txt"
    cat /usr/include/stdio.h /usr/include/string.h /usr/include/stdlib.h /usr/include/unistd.h \
      /usr/include/signal.h /usr/include/fcntl.h >"$dir/any-code.txt"
  fi
}

# The versions of the packages the texts come from, for the tables' header.
corpus_versions() { # PACKAGE...
  dpkg-query -W -f='${Package} ${Version}\n' "$@"
}
