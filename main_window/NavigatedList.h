#pragma once

#include "ListRequest.h"

#include <string>

// What the navigation of the lists asks of Dir1 and File1. A request is
// answered once its directory has opened or been refused; a newer request
// drops the answer of an older one.
class NavigatedList
{
public:
    virtual ~NavigatedList() = default;

    virtual const std::string &path() const = 0;
    // A request is under way, or the rows of the path are still being added.
    virtual bool isFilling() const = 0;
    // A request is under way whose directory has neither opened nor been
    // refused yet.
    virtual bool isOpening() const = 0;
    virtual void setPath(const std::string &directory, ListRequest request) = 0;
    // Reads the path again (a ListRequest::Relist), then marks name, or, when
    // it has gone, the one after it.
    virtual void relist(const std::string &name) = 0;
};
