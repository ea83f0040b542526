/*
 * Translates the game's wordings, using the English text itself as the key. The French rows are
 * reduced once to a list with one entry per English text, and a hash table built from that list
 * answers the lookups. Translation picks the source by language and can answer that it has no
 * entry; TranslationOrEnglish puts the wording itself in place of that answer. Colour codes pass
 * through the same call under a language name of their own, but are taken from the table's
 * constants. The lists are built on first use and then shared.
 */
#include "ui/Wordings.h"

#include <unordered_map>
#include <unordered_set>

#include "table/Constants.h"

namespace felt {

namespace {

using Entries = std::vector<std::pair<std::string_view, std::string_view>>;

// Stands where a language name would, so that a colour's name can be "translated" into its code.
// Translation compares it exactly, capital letter included.
constexpr std::string_view HEXADECIMAL = "Hexadecimal";

// One row per key, in declaration order. Rows whose English text an earlier row already holds
// (the shared deck descriptions) add nothing to the map.
constexpr std::pair<std::string_view, std::string_view> FRENCH_TEXTS[] = {
    {Wordings::ENGLISH, "Anglais"},
    {Wordings::FRENCH, "Français"},
    {Wordings::YES, "Oui"},
    {Wordings::NO, "Non"},
    {Wordings::ENABLED, "Activé"},
    {Wordings::DISABLED, "Désactivé"},
    {Wordings::LOADING, "Chargement"},
    {Wordings::CLOSE, "Fermer"},
    {Wordings::DEFAULT_ROOM_NAME, "Salon de jeux"},
    {Wordings::PLAYER, "Joueur"},
    {Wordings::RESET, "Réinitialiser"},
    {Wordings::FLIP, "Retourner"},
    {Wordings::SHUFFLE, "Mélanger"},
    {Wordings::HISTORY, "<size=15>Historique :</size>"},
    {Wordings::GOOGLE_SIGN_IN, "Se connecter à votre compte :"},
    {Wordings::GOOGLE_SIGN_OUT, "Se déconnecter de votre compte :"},
    {Wordings::LEAVE_A_REVIEW, "Laisser un avis"},
    {Wordings::START, "Commencer"},
    {Wordings::SHARE_THE_APP, "Partager l'appli"},
    {Wordings::CONTINUE, "Continuer"},
    {Wordings::REFRESH, "Actualiser"},
    {Wordings::BACK, "Retour"},
    {Wordings::REFRESH_TIP, "Conseil : Assurez-vous d'être connecté au même réseau que vos amis"},
    {Wordings::POST_PROCESSING_INFO, "Info : Désactivez cette option pour améliorer les performances"},
    {Wordings::DECK_SIZE_LIMIT_INFO, "Info : Le paquet ne peut pas contenir plus de 200 cartes"},
    {Wordings::DECK_SIZE_EMPTY_INFO, "Info : Le paquet doit contenir au moins une carte"},
    {Wordings::UNABLE_TO_CONNECT_HOST_VERSION,
     "Impossible de rejoindre la partie. L'hôte utilise une version de l'application différente de la "
     "vôtre."},
    {Wordings::ERROR_GOOGLE_LOGIN, "Erreur : Échec de la connexion à votre compte de jeux"},
    {Wordings::INFO_GOOGLE_DISCONNECTED, "Info : Déconnecté de votre compte de jeux"},
    {Wordings::TUTORIAL_1,
     "Ce jeu a été conçu pour être joué en multijoueur local. Connectez-vous au même réseau que vos amis "
     "pour pouvoir jouer avec eux."},
    {Wordings::TUTORIAL_2,
     "Vous pouvez choisir de créer une nouvelle partie et ainsi devenir l'hôte. Vous pourrez alors choisir "
     "le paquet de cartes et personnaliser son contenu."},
    {Wordings::TUTORIAL_3, "Vous pouvez également rejoindre vos amis dans une partie déjà existante."},
    {Wordings::TUTORIAL_4, "Aucune règle n'est prédéfinie. Jouez au jeu de votre choix, ou inventez en un."},
    {Wordings::TUTORIAL_5, "Pour déplacer une carte, effectuez un simple glisser-déposer."},
    {Wordings::TUTORIAL_6, "Utilisez deux doigts pour la faire tourner sur elle-même."},
    {Wordings::TUTORIAL_7, "Un appui rapide sur une carte la retournera."},
    {Wordings::TUTORIAL_8, "Déposez une carte en bas de l'écran pour l'ajouter à votre main."},
    {Wordings::TUTORIAL_9,
     "Cliquez sur l'une de vos cartes pour focaliser votre attention sur votre main. Cliquez sur le plateau "
     "pour rétablir la vue initiale."},
    {Wordings::TUTORIAL_10, "Vous pouvez organiser votre main en changeant l'ordre de vos cartes."},
    {Wordings::TUTORIAL_11,
     "Cliquez sur le paquet de cartes pour ouvrir un menu. Vous pourrez alors mélanger le paquet, le "
     "retourner, ou encore réinitialiser la partie."},
    {Wordings::TUTORIAL_12,
     "Utilisez un doigt pour déplacer la caméra. Utilisez deux doigts pour ajuster le zoom."},
    {Wordings::TUTORIAL_13,
     "Des informations sur les joueurs connectés s'affichent dans le coin supérieur gauche de l'écran. "
     "Déposez une carte sur le nom d'un joueur pour la lui donner directement."},
    {Wordings::TUTORIAL_14, "L'historique de la partie garde en mémoire les dernières actions des joueurs."},
    {Wordings::QUIT_POPUP_TEXT, "Retourner au menu principal ?"},
    {Wordings::DISCONNECTED_SCREEN_TEXT, "Vous avez été déconnecté"},
    {Wordings::TOOK_CARD, " a pris une carte"},
    {Wordings::GAVE_CARD, " a donné une carte"},
    {Wordings::GAVE_CARD_TO, " a donné une carte à "},
    {Wordings::DRAW_CARD, " a pioché une carte"},
    {Wordings::DROPPED_CARD, " a déposé une de ses cartes"},
    {Wordings::FLIP_CARD, " a retourné une carte du <color=#ffffff>plateau</color>."},
    {Wordings::FLIP_DECK, " a retourné le <color=#ffffff>paquet</color>."},
    {Wordings::SHUFFLED_DECK, " a mélangé le <color=#ffffff>paquet</color>."},
    {Wordings::RESET_GAME, " a réinitialisé la partie."},
    {Wordings::JOINED_GAME, " a rejoint la partie."},
    {Wordings::DISCONNECTED, " a été déconnecté."},
    {Wordings::RECONNECTED, " est de retour avec ses cartes."},
    {Wordings::RECONNECTING, "Reconnexion…"},
    {Wordings::SECONDS_LEFT, " s restantes"},
    {Wordings::YOU, "vous"},
    {Wordings::ROUND_TRIP_MS, " ms"},
    {Wordings::SCORE_CHANGED, " : score "},
    {Wordings::ROLLED, " a lancé "},
    {Wordings::ROLL_RESULT, " : "},
    {Wordings::SORT_HAND, "Trier"},
    {Wordings::ROLL, "Lancer"},
    {Wordings::RESET_SCORES_TOO, "Remettre aussi les scores à zéro"},
    {Wordings::RESET_QUESTION, "Réinitialiser la partie ?"},
    {Wordings::DROPPED_CARDS, " a déposé ses cartes sur le <color=#ffffff>plateau</color>."},
    {Wordings::BOARD_TO_DECK,
     " du <color=#ffffff>plateau</color> et l'a déposée sur le <color=#ffffff>paquet</color>."},
    {Wordings::FROM_BOARD, " du <color=#ffffff>plateau</color>."},
    {Wordings::FROM_BOARD_TO, " du <color=#ffffff>plateau</color> à "},
    {Wordings::DECK_TO_BOARD,
     " du <color=#ffffff>paquet</color> et l'a déposée sur le <color=#ffffff>plateau</color>."},
    {Wordings::FROM_DECK, " du <color=#ffffff>paquet</color>."},
    {Wordings::FROM_DECK_TO, " du <color=#ffffff>paquet</color> à "},
    {Wordings::ON_DECK, " sur le <color=#ffffff>paquet</color>."},
    {Wordings::ON_BOARD, " sur le <color=#ffffff>plateau</color>."},
    {Wordings::CLASSIC, "Classique"},
    {Wordings::GOLDEN, "Or"},
    {Wordings::LIGHT, "Clair"},
    {Wordings::DARK, "Sombre"},
    {Wordings::WHITE, "Blanc"},
    {Wordings::LIGHT_GREY, "Gris clair"},
    {Wordings::DARK_GREY, "Gris foncé"},
    {Wordings::LIGHT_GREEN, "Vert clair"},
    {Wordings::GREEN, "Vert"},
    {Wordings::DARK_GREEN, "Vert foncé"},
    {Wordings::LIGHT_BLUE, "Bleu clair"},
    {Wordings::BLUE, "Bleu"},
    {Wordings::DARK_BLUE, "Bleu foncé"},
    {Wordings::PINK, "Rose"},
    {Wordings::MAUVE, "Mauve"},
    {Wordings::PURPLE, "Violet"},
    {Wordings::YELLOW, "Jaune"},
    {Wordings::ORANGE, "Orange"},
    {Wordings::DARK_ORANGE, "Orange foncé"},
    {Wordings::RED, "Rouge"},
    {Wordings::PRODUCT_NAME_DECK_1, "Paquet standard"},
    {Wordings::PRODUCT_NAME_DECK_2, "Paquet doré"},
    {Wordings::PRODUCT_NAME_DECK_3, "Paquet 4 couleurs"},
    {Wordings::PRODUCT_NAME_DECK_4, "Jeu de tarot"},
    {Wordings::PRODUCT_NAME_DECK_5, "Jeu de tarot doré"},
    {Wordings::PRODUCT_DESCRIPTION_DECK_1, "Un paquet de cartes à jouer standard"},
    {Wordings::PRODUCT_DESCRIPTION_DECK_2, "Un paquet de cartes à jouer standard"},
    {Wordings::PRODUCT_DESCRIPTION_DECK_3, "Un jeu de cartes populaire inspiré du '8 américain'"},
    {Wordings::PRODUCT_DESCRIPTION_DECK_4, "Un paquet de cartes de tarot standard"},
    {Wordings::PRODUCT_DESCRIPTION_DECK_5, "Un paquet de cartes de tarot standard"},
    {Wordings::NEW_GAME, "Nouvelle partie"},
    {Wordings::JOIN_A_GAME, "Rejoindre une partie"},
    {Wordings::GAME, "Jeu"},
    {Wordings::NAME, "Nom"},
    {Wordings::COLOUR, "Couleur"},
    {Wordings::LANGUAGE, "Langue"},
    {Wordings::CARDS, "Cartes"},
    {Wordings::BOARD, "Plateau"},
    {Wordings::EFFECTS, "Effets"},
    {Wordings::ROOM_NAME, "Nom du salon"},
    {Wordings::ROOM_RESUMED, "La partie a repris."},
    {Wordings::NOW_HOSTS, " accueille maintenant la partie."},
    {Wordings::HAND_TABLE_TO, "Passer la table à …"},
    {Wordings::HAND_OVER_FAILED, "La table n'a pas pu être passée : la partie reste sur ce téléphone."},
    {Wordings::RESUME_ROOM, "Reprendre {room} ({players} joueurs, il y a {time})"},
    {Wordings::DAYS_SHORT, " j"},
    {Wordings::PLAYERS, "Joueurs"},
    {Wordings::HOUSE_AD_BANNER, "une table, tous les téléphones"},
    {Wordings::HOUSE_AD_TEXT, "Vos téléphones sont les cartes, la pièce est la table.\nInvitez vos amis et jouez."},
    {Wordings::ABOUT_SIGNED_IN, "Connecté à votre compte de jeux"},
    {Wordings::ABOUT_SIGNED_OUT, "Non connecté à un compte de jeux"},
    {Wordings::ABOUT_PREFERENCES, "Vos choix sont gardés dans"},
    {Wordings::ABOUT_PREFERENCES_FOR_THE_RUN, "Vos choix ne sont gardés que le temps de cette session"},
    {Wordings::UNABLE_TO_CONNECT_DECK_SIZE,
     "Impossible de rejoindre la partie. Le paquet du salon n'a pas entre 1 et 200 cartes."},
    {Wordings::ROOM_CLOSED, "L'hôte a fermé le salon."},
    {Wordings::CONNECTION_LOST, "La connexion au salon a été perdue."},
    {Wordings::ROOM_UNREACHABLE, "Le salon est injoignable."},
    {Wordings::ROOM_FULL, "Le salon est complet ({0}/{1})."},
    {Wordings::WRONG_ROOM_CODE, "Ce code de salon est faux."},
    {Wordings::TOO_MANY_CODE_TRIES, "Trop de codes de salon faux : attendez une minute avant de réessayer."},
    {Wordings::NO_SEAT_KEPT, "Le salon ne garde aucune place pour ce téléphone."},
    {Wordings::DROPPED_BY_HOST, "L'hôte a déconnecté ce téléphone."},
    {Wordings::BACK_TO_MENU, "Retour au menu"},
    {Wordings::JOIN_BY_ADDRESS, "Rejoindre par adresse"},
    {Wordings::JOIN, "Rejoindre"},
    {Wordings::ROOM_CODE, "Code du salon"},
    {Wordings::BY_ADDRESS, "par adresse"},
    {Wordings::REACHING_ROOM, "Connexion au salon..."},
    {Wordings::ADDRESS_EMPTY, "Info : Tapez l'adresse du salon, par exemple 192.168.1.20:7777"},
    {Wordings::ADDRESS_BAD_PORT, "Info : Le port doit être un nombre de 1 à 65535"},
    {Wordings::ADDRESS_NOT_UNDERSTOOD,
     "Info : Ce n'est pas une adresse : tapez HÔTE:PORT, une adresse IP ou un nom d'hôte"},
    {Wordings::ROOM_CODE_NOT_DIGITS, "Info : Un code de salon compte 4 à 8 chiffres"},
    {Wordings::HOST_NOT_FOUND, "Le nom d'hôte du salon est introuvable."},
    {Wordings::NO_WATCHERS, "Ce salon n'accepte pas de spectateurs."},
    {Wordings::WATCHERS_FULL, "Le salon a tous les spectateurs qu'il accepte ({0}/{1})."},
    {Wordings::WATCH, "Regarder"},
    {Wordings::SIT_DOWN, "S'asseoir"},
    {Wordings::ONE_WATCHING, "1 spectateur"},
    {Wordings::WATCHING, "{0} spectateurs"},
    {Wordings::WATCHERS, "Spectateurs"},
    {Wordings::WATCHERS_ALLOWED, "acceptés"},
    {Wordings::WATCHERS_NOT_ALLOWED, "refusés"},
    {Wordings::TOOK_BACK_MOVE, " a repris son coup."},
    {Wordings::UNDO, "Annuler"},
    {Wordings::CARD_MOVED_SINCE, "La carte a bougé depuis."},
    {Wordings::SAVE_HISTORY, "Enregistrer l'historique"},
    {Wordings::HISTORY_SAVED, "L'historique est enregistré dans "},
    {Wordings::HISTORY_NOT_SAVED, "L'historique n'a pas pu être enregistré."},
};


// Copies the rows in their order and leaves out each one whose English text has come before, so
// the earlier French text wins. With rows (A, x), (B, y), (A, z) the result is (A, x), (B, y). Two
// wordings with the same English text therefore cannot have different French ones: the later row's
// text would never be shown.
Entries FirstEntryPerEnglishText() {
    Entries entries;
    std::unordered_set<std::string_view> seen;
    for (const auto& [english, french] : FRENCH_TEXTS) {
        // insert reports true in second only when the text was not in the set yet, so one call
        // both tests and records it. The set and the list hold views into the constant rows, which
        // last as long as the program.
        if (seen.insert(english).second) entries.emplace_back(english, french);
    }
    return entries;
}

using Lookup = std::unordered_map<std::string_view, std::string_view>;

// The same pairs as EnglishToFrench, hashed so that a lookup need not walk the whole list. The
// first call also builds that list if nothing has asked for it yet; later calls return the same
// table.
const Lookup& FrenchLookup() {
    // The two calls give one range only because EnglishToFrench returns a reference to a single
    // static list. If it returned a copy, begin and end would belong to different vectors. The
    // keys are already distinct here, so it does not matter which of two equal keys the map would
    // keep.
    static const Lookup lookup(Wordings::EnglishToFrench().begin(), Wordings::EnglishToFrench().end());
    return lookup;
}

// Matches the whole text exactly, with its spaces, punctuation and markup, so a wording that has
// already been joined to a player's name or had its numbers filled in is not found. Translate
// first and fill in afterwards: the French for ROOM_FULL comes back with {0} and {1} still in it.
// The result is a copy that the caller owns.
std::optional<std::string> Find(const Lookup& lookup, std::string_view wording) {
    const auto found = lookup.find(wording);
    if (found == lookup.end()) return std::nullopt;
    return std::string(found->second);
}

}  // namespace

// The list keeps the order of the rows, which the hash table does not. Callers get a reference to
// the one shared list, built on the first call.
const Entries& Wordings::EnglishToFrench() {
    static const Entries entries = FirstEntryPerEnglishText();
    return entries;
}

// The colour codes are the table's, so that its objects read them without the message table.
const Entries& Wordings::EnglishToHexadecimal() {
    // Built once, by a lambda that runs on the first call only. The entries are views, so the
    // names and codes in Constants must outlive this list.
    static const Entries entries = [] {
        Entries codes;
        // Name and code are paired by position: entry 0 joins PLAYER_COLOR[0] to
        // PLAYER_COLOR_CODE[0], and so on. The loop is bounded by the names alone, so a new colour
        // needs its code at the same index of the other array.
        for (std::size_t i = 0; i < Constants::PLAYER_COLOR.size(); ++i)
            codes.emplace_back(Constants::PLAYER_COLOR[i], Constants::PLAYER_COLOR_CODE[i]);
        return codes;
    }();
    return entries;
}

// The answer has three forms. A text is the translation; nullopt means that the language is known
// but has no entry for this wording; an empty string means that the language itself is not known.
// For example, YES in French gives "Oui", and a French request for a text that is no key gives
// nullopt.
std::optional<std::string> Wordings::Translation(std::string_view wording, std::string_view language) {
    if (language == FRENCH) return Find(FrenchLookup(), wording);
    // English needs no table: the wording comes back as it is, even when it is not one of the
    // keys, so this branch never gives nullopt.
    if (language == ENGLISH) return std::string(wording);
    if (language == HEXADECIMAL) {
        // Asks Constants directly instead of searching the list from EnglishToHexadecimal. A
        // wording without a colour code gives nullopt, so the code is read only after the test.
        const auto code = Constants::PlayerColorCode(wording);
        return code ? std::optional<std::string>(*code) : std::nullopt;
    }
    // This is an empty text, not nullopt, so it counts as an answer: TranslationOrEnglish passes
    // it on and does not put the wording in its place.
    return std::string();
}

// Fills in for a missing entry only. A key that has no French row is shown in English, so a new
// wording can be used before it is translated. Asked for a colour code, it returns the wording
// itself when there is none, so a caller who must tell the two apart needs Translation.
std::string Wordings::TranslationOrEnglish(std::string_view wording, std::string_view language) {
    return Translation(wording, language).value_or(std::string(wording));
}

}  // namespace felt
