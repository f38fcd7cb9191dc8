# The search of a resident's care records for the record lists.
target_sources(tessivane_carecommon PRIVATE RecordSearch.cpp)
