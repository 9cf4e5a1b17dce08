# A Debian package of the installed tree: cpack -G DEB in the build folder. Its dependencies on
# shared libraries come from dpkg-shlibdeps; the report font is a package of its own.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fennimar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "finance calculators with exact, printable reports, and an investment manager")
set(CPACK_PACKAGE_DESCRIPTION
    "Six calculators (pension growth, mortgage tables with accelerated schedules, invested growth,
retired income, compound gain, capital required) turn a few typed figures into column-aligned
reports that can be charted and printed. An investment manager keeps funds and their dated
transactions in TQD database files, with listings, average cost and current value.")
set(CPACK_PACKAGE_CONTACT "The Fennimar developers <developers@fennimar.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
set(CPACK_STRIP_FILES ON)
include(CPack)
