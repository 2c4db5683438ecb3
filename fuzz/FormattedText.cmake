# Fuzz targets for the formatted-text document: its XML form and RTF read
# into it, each on a real document that is composed and paginated after
# reading. Same pattern as the other targets: a replay test of the committed
# corpus in every build, the libFuzzer executable with QM_FUZZ=ON.

set(QM_DOCUMENT_FUZZ_TARGETS
  ft_xml FTXmlFuzz.cpp ft_xml
  ft_rtf FTRtfFuzz.cpp ft_rtf)

if(QM_FUZZ)
  # The model itself carries the fuzzer's coverage instrumentation.
  file(GLOB QM_FTMODEL_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/formattedtext/model/*.cpp)
  add_library(qm_ftmodel_fuzz STATIC ${QM_FTMODEL_SOURCES})
  target_include_directories(qm_ftmodel_fuzz PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(qm_ftmodel_fuzz PUBLIC qm_rtf_fuzz qm_print qm_gfx qm_core)
  target_compile_options(qm_ftmodel_fuzz PRIVATE ${QM_FUZZ_FLAGS})
endif()

qm_fuzz_targets(TARGETS ${QM_DOCUMENT_FUZZ_TARGETS}
                REPLAY_LINKS qm_ftmodel FUZZ_LINKS qm_ftmodel_fuzz)
