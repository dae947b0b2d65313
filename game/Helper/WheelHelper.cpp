/*
 * Builds the prize list once, on the first call, and hands every caller the same read-only vector.
 */
#include "Helper/WheelHelper.h"

const std::vector<Currency>& WheelHelper::listPrize() {
    static const std::vector<Currency> prizes{
        Currency::stamina(10), Currency::stamina(5),   Currency::gold(200), Currency::gold(500),
        Currency::diamond(20), Currency::magicBook(50), Currency::gem(1),    Currency::blueprint(2),
    };
    return prizes;
}
