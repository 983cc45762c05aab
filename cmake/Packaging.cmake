# The Debian package, built by tools/package.sh with cpack -G DEB.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillmar)
set(CPACK_PACKAGE_VENDOR "The Quillmar developers")
set(CPACK_PACKAGE_CONTACT "The Quillmar developers <maintainers@quillmar.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "encipher and decipher texts under a keyword")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Quillmar is a small desktop program with a German user interface that\n"
       "enciphers and deciphers texts under a keyword with a repeating-key shift\n"
       "cipher of the Vigenere kind. Texts of any size stay instant, and every\n"
       "code of a text shows and copies exactly. It breaks a ciphertext too,\n"
       "finding its keyword from the text alone, and quillmar-cipher does all\n"
       "of it for scripts and files.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quillmar.org/")
# The libraries by dpkg-shlibdeps; besides them, what the window needs at
# run time: Qt's X11 platform plugin, Qt Charts for the analysis window
# (named too, should shlibdeps ever miss it), the fonts with the designed
# metrics and the stand-ins, and Qt's own texts in German, the window's language.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libqt6charts6, fonts-liberation, fonts-freefont-ttf, qt6-translations-l10n")
include(CPack)
