# The category tree file: reader and writer.
target_sources(vantorelkiosk PRIVATE
    DataModel/TreeFile.h DataModel/TreeFile.cpp
    DataModel/TreeFileGuard.h DataModel/TreeFileGuard.cpp
    DataModel/TreeFileXml.h DataModel/TreeFileXml.cpp)
