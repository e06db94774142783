# Stands in for a packaging check whose tool is not installed, so the check
# fails and says what to install instead of vanishing from the results.
#
# cmake -DTOOL=... -DPACKAGE=... -P missing_tool.cmake
message(FATAL_ERROR "${TOOL} is not installed; it comes with the Debian "
  "package ${PACKAGE} (scripts/test installs it).")
