// ParserFactory.cpp: the parser factory slot.
#include "moxcore/xml/ParserFactory.h"

namespace moxcore::xml {

namespace {

ParserFactory* gFactory = nullptr;

} // namespace

ParserFactory::~ParserFactory() = default;

bool SetParserFactory(ParserFactory* factory) {
    if (gFactory || !factory) return false;
    gFactory = factory;
    return true;
}

void ResetParserFactory() {
    delete gFactory;
    gFactory = nullptr;
}

ParserFactory* GetParserFactory() {
    return gFactory;
}

} // namespace moxcore::xml
