# Fuzz targets for the program's own files read back from the data folder:
# the key-value files (preferences, layouts, crash-report settings), the
# register file, its comma-separated backup, the print-queue file, and the
# framework's XML reader.
# Same pattern as the RTF targets: a replay test of the committed corpus in
# every build, the libFuzzer executable with QM_FUZZ=ON.

set(QM_FILE_FUZZ_TARGETS
  key_value       KeyValueFuzz.cpp       key_value
  register_file   RegisterFileFuzz.cpp   register_file
  register_backup RegisterBackupFuzz.cpp register_backup
  print_queue     PrintQueueFuzz.cpp     print_queue
  xml_document    XmlDocumentFuzz.cpp    xml_document)

# The readers themselves are compiled into each fuzz executable with the
# fuzzer's coverage instrumentation; the rest comes from qm_program.
set(QM_FILE_READER_SOURCES
  src/app/KeyValueFile.cpp
  src/framework/core/TextCodec.cpp
  src/framework/core/TextFunctions.cpp
  src/framework/core/XmlDocument.cpp
  src/framework/core/XmlElement.cpp
  src/framework/core/XmlNode.cpp
  src/framework/io/TextFile.cpp
  src/framework/io/TextOutputStream.cpp
  src/print/PrintQueueFile.cpp
  src/register/AmountText.cpp
  src/register/QueueRecordMatch.cpp
  src/register/RegisterBackup.cpp
  src/register/RegisterFile.cpp
  src/register/RegisterRow.cpp
  src/register/RunningBalance.cpp)
list(TRANSFORM QM_FILE_READER_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/)

list(LENGTH QM_FILE_FUZZ_TARGETS count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 3)
  math(EXPR j "${i} + 1")
  math(EXPR k "${i} + 2")
  list(GET QM_FILE_FUZZ_TARGETS ${i} name)
  list(GET QM_FILE_FUZZ_TARGETS ${j} source)
  list(GET QM_FILE_FUZZ_TARGETS ${k} corpus)

  add_executable(replay_${name} ${source} ReplayMain.cpp)
  target_include_directories(replay_${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(replay_${name} PRIVATE qm_program)
  qm_warnings(replay_${name})
  add_test(NAME fuzz_corpus_${name}
           COMMAND replay_${name} ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${corpus})
  set_tests_properties(fuzz_corpus_${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

  if(QM_FUZZ)
    add_executable(fuzz_${name} ${source} ${QM_FILE_READER_SOURCES})
    target_include_directories(fuzz_${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_options(fuzz_${name} PRIVATE ${QM_FUZZ_FLAGS})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(fuzz_${name} PRIVATE qm_program)
    add_dependencies(fuzz_targets fuzz_${name})
  endif()
endforeach()
