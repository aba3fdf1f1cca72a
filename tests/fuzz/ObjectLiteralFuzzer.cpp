// ObjectLiteralFuzzer.cpp: object- and array-literal text through the runtime's parser.
#include "FuzzText.h"

#include "qvcore/Array.h"
#include "qvcore/Error.h"
#include "qvcore/LiveObject.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QvCore::String text = TrelisFuzz::textOf(data, size);
    auto* object = new QvCore::LiveObject("Object");
    QvCore::Error error;
    object->parse(text, &error, QvCore::LiveObject::kFactoryFlags);
    object->release();
    QvCore::Array array;
    // The array parser gets the same text and the same Error whatever the object parser answered,
    // so one input exercises both; refusals are fine, hence the ignored return codes.
    array.parse(text, &error, QvCore::LiveObject::kFactoryFlags);
    return 0;
}
