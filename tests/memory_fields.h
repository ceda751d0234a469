// What the commands run on in the tests, the fuzzer and the benchmarks: the
// five texts held in memory, a watch on what a command sets, and a sink that
// drops notices.
#pragma once

#include "fields/converter_fields.h"
#include "text/notice_sink.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

// The five texts in memory, starting with the window's start-up texts.
class MemoryFields final : public zunabi::ConverterFields {
public:
    MemoryFields()
    {
        for (zunabi::Field field : zunabi::kAllFields) texts_[zunabi::FieldIndex(field)] = zunabi::StartUpText(field);
    }
    std::string Text(zunabi::Field field) const override { return texts_[zunabi::FieldIndex(field)]; }
    void SetText(zunabi::Field field, const std::string& text) override { texts_[zunabi::FieldIndex(field)] = text; }

private:
    std::array<std::string, zunabi::kFieldCount> texts_;
};

// Other fields, told of every text a command sets in them, in order.
class WatchedFields final : public zunabi::ConverterFields {
public:
    using Watcher = std::function<void(zunabi::Field, const std::string&)>;
    WatchedFields(zunabi::ConverterFields& fields, Watcher watcher) : fields_(fields), watcher_(std::move(watcher)) {}
    std::string Text(zunabi::Field field) const override { return fields_.Text(field); }
    void SetText(zunabi::Field field, const std::string& text) override
    {
        watcher_(field, text);
        fields_.SetText(field, text);
    }

private:
    zunabi::ConverterFields& fields_;
    Watcher watcher_;
};

// For timing a command, where what it says does not matter.
class NoNotices final : public zunabi::NoticeSink {
public:
    void ShowMessage(const zunabi::Message&) noexcept override {}
};
