#include "DirectoryPath.h"

namespace lumetta {
namespace {

bool isSeparator(char c)
{
    return c == '/' || c == kPathSeparator;
}

// "/" or "C:\" (also "C:/"), the part of a path that has no parent.
std::size_t rootLength(std::string_view path)
{
    if (path.size() >= 2 && path[1] == ':')
        return path.size() >= 3 && isSeparator(path[2]) ? 3 : 2;
    return !path.empty() && isSeparator(path[0]) ? 1 : 0;
}

} // namespace

std::string joinPath(std::string_view directory, std::string_view fileName)
{
    std::string full(directory);
    const bool endsInSeparator =
        !full.empty() && (full.back() == kPathSeparator || full.back() == '/');
    if (!endsInSeparator)
        full += kPathSeparator;
    full += fileName;
    return full;
}

std::vector<std::string> pathChain(std::string_view path)
{
    const std::size_t root = rootLength(path);
    std::vector<std::string> chain;
    std::string current(path.substr(0, root));
    if (root == 2)
        current += kPathSeparator;
    chain.push_back(current);
    std::size_t i = root;
    while (i < path.size()) {
        while (i < path.size() && isSeparator(path[i]))
            ++i;
        std::size_t end = i;
        while (end < path.size() && !isSeparator(path[end]))
            ++end;
        if (end > i) {
            current = joinPath(current, path.substr(i, end - i));
            chain.push_back(current);
        }
        i = end;
    }
    return chain;
}

std::string_view lastName(std::string_view path)
{
    const std::size_t root = rootLength(path);
    while (path.size() > root && isSeparator(path.back()))
        path.remove_suffix(1);
    if (path.size() == root)
        return path;
    std::size_t start = path.size();
    while (start > root && !isSeparator(path[start - 1]))
        --start;
    return path.substr(start);
}

std::string absolutePath(std::string_view path, std::string_view current)
{
    return rootLength(path) > 0 ? std::string(path) : joinPath(current, path);
}

std::string parentPath(std::string_view path)
{
    const std::vector<std::string> chain = pathChain(path);
    return chain.size() >= 2 ? chain[chain.size() - 2] : chain.front();
}

bool isWithin(std::string_view path, std::string_view root)
{
    while (root.size() > rootLength(root) && isSeparator(root.back()))
        root.remove_suffix(1);
    if (path.substr(0, root.size()) != root)
        return false;
    return path.size() == root.size() || isSeparator(root.back()) || isSeparator(path[root.size()]);
}

} // namespace lumetta
