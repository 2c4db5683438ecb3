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
  src/framework/io/UnreadFiles.cpp
  src/print/PrintQueueFile.cpp
  src/register/AmountText.cpp
  src/register/QueueRecordMatch.cpp
  src/register/RegisterBackup.cpp
  src/register/RegisterFile.cpp
  src/register/RegisterRow.cpp
  src/register/RunningBalance.cpp)
list(TRANSFORM QM_FILE_READER_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/)

qm_fuzz_targets(TARGETS ${QM_FILE_FUZZ_TARGETS}
                REPLAY_LINKS qm_program FUZZ_LINKS qm_program
                FUZZ_SOURCES ${QM_FILE_READER_SOURCES})
