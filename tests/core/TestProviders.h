#pragma once
// Save providers for tests: a class that has nothing but its key, declared to the save store
// with the record class it keeps.
#include <string>

#include "core/save/IDataProvider.h"
#include "core/save/SaveProviders.h"

#define DUSK_TEST_SAVE_PROVIDER(Class, KeyText, Record)        \
    class Class : public ::dusk::IDataProvider {               \
      public:                                                  \
        static constexpr const char* StaticKey = KeyText;      \
        std::string Key() const override { return StaticKey; } \
    };                                                         \
    DUSK_SAVE_PROVIDER(Class, Record)
