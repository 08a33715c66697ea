#pragma once

#include "PixbufClient.h"

#include <string>
#include <vector>

// A picture file and what a program must see of it.
struct PictureCase
{
    std::string name;
    // The MIME type its name gives; the file is called "picture.EXTENSION".
    std::string mimeType;
    std::string extension;
    std::string bytes;
    std::vector<Cells> frames;
    // The options a pixbuf of it carries; empty where it carries none.
    std::string kind;
    std::string networkCode = {};
    std::string text = {};
};

// Files laid out by hand, every format, kind and layout.
std::vector<PictureCase> handMadeCases();

// Files written by gammu, pbmtonokia and ImageMagick, as the core's writer
// tests make them; a failure to write one is a test failure.
std::vector<PictureCase> writtenCases();
