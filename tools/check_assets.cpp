// check_assets <assets dir>: the authoring check of the wardrobe and the home screen's data. Prints one line
// per problem, naming the asset file and the field, and exits 1 when there is any (2 for a bad command line).
#include <iostream>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "game/core/AssetCheck.h"
#include "game/core/ItemDatabase.h"
#include "game/home/HomeAssetCheck.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: check_assets <assets dir>\n";
        return 2;
    }
    engine::Debug::SetStderrEnabled(false); // the problems are printed below, once each
    engine::Assets::SetRoot(argv[1]);
    Vestiary::ItemDatabase database;
    database.Load();
    Vestiary::AssetProblems problems = Vestiary::CheckAssets(database);
    for (Vestiary::AssetProblem& problem : CheckHomeAssets())
        problems.push_back(std::move(problem));
    for (const Vestiary::AssetProblem& problem : problems)
        std::cout << problem.Line() << '\n';
    if (!problems.empty()) {
        std::cout << problems.size() << " problem(s) in " << argv[1] << '\n';
        return 1;
    }
    std::cout << "assets OK: " << database.Catalogs().size() << " catalogs\n";
    return 0;
}
