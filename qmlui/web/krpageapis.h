#pragma once
// KrPageApis: makes every session facade own a learning-platform file bridge and a
// troubleshooting API. Called once by the main window before the scene makes its facades.

namespace KR {

class KrPageApis
{
public:
    static void install();
};

} // namespace KR
