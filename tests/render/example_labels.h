#pragma once

#include <string>
#include <vector>

#include "document/label_document.h"

namespace labrix::render {

struct ExampleLabel {
    std::string fileName;  // in examples/
    document::LabelDocument document;
};

// The example labels of examples/: every object kind, every turn, texts aligned in format
// frames, a sheet of several labels with duplicated objects, and batch labels asked for before
// printing with a label group that prints them. Text sizes are measured with
// the recording canvas's metrics, which are close to those of "Arial".
std::vector<ExampleLabel> exampleLabels();

}  // namespace labrix::render
