// The opening of the fairy tale behind the door "Märchen", told in our own
// words. The generator jumbles the letters of every word for the door's
// memo; the tests check the memo against it.
#pragma once

namespace artwork {

constexpr const char* MaerchenTitle = "König Drosselbart";

constexpr const char* MaerchenOpening[14] = {
    "Vor langer Zeit lebte ein König mit seiner einzigen Tochter.",
    "Sie war wunderschön, doch ihr Herz war voller Hochmut,",
    "und keiner, der um ihre Hand anhielt, war ihr recht.",
    "Jeden Bewerber schickte sie mit spitzen Worten fort.",
    "Da lud der König zu einem großen Fest und ließ",
    "alle heiratswilligen Männer von nah und fern kommen.",
    "Sie stellten sich in einer langen Reihe auf:",
    "zuerst die Könige, dann Herzöge, Fürsten und Grafen.",
    "Die Prinzessin schritt die Reihe entlang und fand",
    "an jedem einen Makel: Dieser war ihr zu dick,",
    "jener zu dünn, der nächste zu bleich und zu klein.",
    "Am lautesten spottete sie über einen jungen König,",
    "dessen Kinn ein wenig schief gewachsen war, und rief:",
    "„Seht nur, der hat ein Kinn wie die Drossel ihren Schnabel!“",
};

} // namespace artwork
