// ParserFactory.h: the host core's XML parser factory slot, which owns the factory it holds.
#pragma once

namespace moxcore::xml {

class ParserFactory {
public:
    virtual ~ParserFactory();
};

// The platform's parser factory; the stand-in parses nothing.
class MSXMLParserFactory : public ParserFactory {};

// Takes the factory over and answers true; with a factory already installed it refuses,
// answers false and the caller keeps ownership.
bool SetParserFactory(ParserFactory* factory);
// Deletes the installed factory.
void ResetParserFactory();
ParserFactory* GetParserFactory();

} // namespace moxcore::xml
