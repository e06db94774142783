# Read by CPack as it packs (CPACK_PROJECT_CONFIG_FILE). Its DEB generator
# dates every file of the package, and the package's own parts, by
# SOURCE_DATE_EPOCH in its environment: the source's time, which the tree was
# configured with (cmake/SourceDateEpoch.cmake), not the packing's.
set(ENV{SOURCE_DATE_EPOCH} "${CPACK_BREVALON_SOURCE_DATE_EPOCH}")
