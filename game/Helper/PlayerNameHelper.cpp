/*
 * Supplies made-up player names by drawing one from a fixed list. No draw is remembered, so the
 * same name can come up again, and a caller that needs different names has to compare them itself.
 */
#include "Helper/PlayerNameHelper.h"

#include "Kestrum/Utility/CollectionX.h"

const std::vector<std::string>& PlayerNameHelper::playerNames() {
    // Built once at the first call, so the returned reference stays good for later draws. Each
    // entry has 3 to 6 plain letters, which fits the 3 to 20 characters of NicknameRule; keep new
    // entries within that range too.
    static const std::vector<std::string> names{
        "Ada", "Abel", "Alba", "Alder", "Ames", "Anya", "Arlo", "Asha", "Aster", "Axel",
        "Bea", "Bram", "Bryn", "Cale", "Cara", "Cass", "Cedar", "Cleo", "Colm", "Cora",
        "Dara", "Dax", "Della", "Dorian", "Dov", "Edda", "Edric", "Elin", "Ellis", "Elsa",
        "Emrys", "Enid", "Ezra", "Faye", "Fenn", "Flint", "Flora", "Fynn", "Gale", "Greta",
        "Gus", "Hale", "Hana", "Hart", "Hazel", "Hugo", "Ida", "Ilse", "Iris", "Ivo",
        "Jana", "Jasper", "Jem", "Joss", "Juno", "Kai", "Kaia", "Keir", "Kit", "Koa",
        "Lark", "Lena", "Levi", "Lila", "Linus", "Lior", "Lotte", "Luca", "Lyra", "Mabel",
        "Mace", "Maia", "Milo", "Mina", "Mira", "Nash", "Nell", "Nico", "Nora", "Nyx",
        "Odin", "Olga", "Orla", "Oskar", "Otto", "Pax", "Pella", "Perrin", "Pia", "Pike",
        "Quinn", "Rafe", "Rhea", "Rook", "Rory", "Rowan", "Ruby", "Rune", "Saga", "Sage",
        "Sami", "Selma", "Silas", "Sol", "Suri", "Tamsin", "Tarn", "Teo", "Tess", "Thea",
        "Tobin", "Tova", "Ulla", "Una", "Vale", "Vera", "Vidar", "Vika", "Wren", "Wynn",
        "Xan", "Yara", "Yves", "Zaid", "Zara", "Zeke", "Zinnia", "Brock", "Dena", "Elio",
        "Fern", "Gil", "Holt", "Inga", "Jory", "Kell", "Lune", "Moss", "Neve", "Alma",
        "Bodil", "Carys", "Darby", "Eska", "Frey", "Gwen", "Harlow", "Isak", "Jonah", "Liesl",
    };
    return names;
}

std::string PlayerNameHelper::getRandomName() { return CollectionX::sampleOne(playerNames()); }
