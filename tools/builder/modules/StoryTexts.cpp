// The story: Lili, a young cook, learns her trade in six restaurants, each
// boss sending her on to the next, while her grandfather Henry, a great chef
// of old, calls her from his travels; at the palace's contest her old bosses
// sit in the jury, and Henry turns out to be the king of the chefs. Each line
// is one line of a balloon: the screen types it out one character at a time.
#include "tools/builder/modules/StoryTexts.h"

#include <algorithm>

namespace QX::Content {
namespace {

// clang-format off
constexpr CStoryLine kLines[] = {
    // At home, then Jo calls from the creperie.
    {"level_0_1", "Enfin diplômée de cuisine !"},
    {"level_0_2", "Maintenant, il me faut une cuisine."},
    {"level_0_3", "Allô ? Oui, c'est Lili !"},
    {"level_0_4", "Ici Jo, de la crêperie. Je t'embauche !"},

    // The creperie, with Jo.
    {"level_1_1", "Beau premier jour, Lili !"},
    {"level_1_2", "Les crêpes volaient dans tous les sens !"},
    {"level_1_3", "Ça viendra. Les clients t'aiment déjà."},

    {"level_2_1", "Jo, comment servir plus vite ?"},
    {"level_2_2", "Regarde la commande avant de cuisiner."},
    {"level_2_3", "Et si deux clients arrivent ensemble ?"},
    {"level_2_4", "Prépare un plat pendant que l'autre cuit."},
    {"level_2_5", "Compris ! Je ne perds plus une seconde."},

    // Jo sends her on; Andy calls from his cafe.
    {"level_3_1", "Jo, la salle est pleine tous les soirs !"},
    {"level_3_2_1", "Grâce à toi, Lili. Mais écoute..."},
    {"level_3_2_2", "Tu es trop douée pour une petite crêperie."},
    {"level_3_3", "Tu veux que je parte ?"},
    {"level_3_4", "Je veux que tu apprennes encore plus."},
    {"level_3_5", "Mais où irais-je ?"},
    {"level_3_6", "J'ai un ami qui cherche une cuisinière."},
    {"level_3_7", "Allô ? Ici Lili, de la crêperie."},
    {"level_3_8", "Andy, du café. Jo dit que tu es douée !"},
    {"level_3_9", "Vous cherchez quelqu'un en cuisine ?"},
    {"level_3_10", "Exactement. Viens dès demain matin !"},

    // The cafe, with Andy.
    {"level_4_1", "Alors, ce premier service au café ?"},
    {"level_4_2", "Tout va si vite ici !"},
    {"level_4_3", "Au café, les clients sont pressés."},
    {"level_4_4", "Et ils veulent tous leur café chaud !"},
    {"level_4_5", "Un café froid, c'est un client perdu."},
    {"level_4_6", "Alors je servirai toujours bien chaud."},

    {"level_5_1", "Andy, pourquoi ce chapeau en cuisine ?"},
    {"level_5_2_1", "Ce chapeau ? Mon grand-père le portait."},
    {"level_5_2_2", "Il disait que le style fait le café !"},
    {"level_5_3", "Alors je devrais porter une toque !"},
    {"level_5_4", "Ta toque, tu la gagneras en cuisine."},

    {"level_6_1", "Andy, les clients reviennent chaque jour !"},
    {"level_6_2", "Ils reviennent pour tes gâteaux."},
    {"level_6_3", "C'est une recette de mon grand-père Henry."},
    {"level_6_4", "Il doit être un sacré cuisinier !"},

    {"level_7_1", "Lili, un critique viendra demain."},
    {"level_7_2", "Un critique ? Ici, au café ?"},
    {"level_7_3", "Oui. Il écrit pour le journal du quartier."},
    {"level_7_4", "Et s'il n'aime pas ma cuisine ?"},
    {"level_7_5", "Cuisine comme d'habitude, tout ira bien."},
    {"level_7_6", "D'accord. Je donnerai le meilleur de moi."},

    // Andy sends her home; Enrique calls from his pizzeria.
    {"level_8_1", "Lili ! Le critique a adoré ta cuisine !"},
    {"level_8_2", "C'est vrai ? Qu'a-t-il écrit ?"},
    {"level_8_3", "« Une jeune cuisinière à suivre. »"},
    {"level_8_4", "Je n'en reviens pas !"},
    {"level_8_5", "Maintenant, tout le monde veut te voir."},
    {"level_8_6", "Mais je suis bien ici, au café..."},
    {"level_8_7", "Le café est trop petit pour ton talent."},
    {"level_8_8", "Vous parlez comme Jo !"},
    {"level_8_9", "Rentre chez toi. Le téléphone va sonner."},
    {"level_9_1", "Une journée de repos... enfin !"},
    {"level_9_2", "Allô ? Ici Lili."},
    {"level_9_3", "Enrique, de la pizzeria du port !"},
    {"level_9_4", "Celle qui sent bon jusque sur la plage ?"},
    {"level_9_5", "Elle-même ! J'ai lu l'article sur toi."},
    {"level_9_6", "Déjà ? Les nouvelles vont vite !"},
    {"level_9_7", "Mon cuisinier est parti. Tu viens m'aider ?"},
    {"level_9_8", "Avec plaisir ! J'arrive demain."},

    // The pizzeria, with Enrique.
    {"level_10_1", "Bienvenue sur le port, Lili !"},
    {"level_10_2", "Quel four immense !"},
    {"level_10_3", "Il cuit une pizza en deux minutes."},
    {"level_10_4", "Et il faut la sortir à temps, je suppose."},
    {"level_10_5", "Oui ! Une pizza brûlée ne se vend pas."},
    {"level_10_6", "Je garderai un oeil sur le four."},

    {"level_11_1", "Enrique, pourquoi chantez-vous en cuisine ?"},
    {"level_11_2", "Une pâte chantée est une pâte qui lève !"},
    {"level_11_3", "C'est une recette de famille ?"},
    {"level_11_4", "De ma nonna. Et toi, qui t'a appris ?"},
    {"level_11_5", "Mon grand-père Henry, quand j'étais petite."},
    {"level_11_6", "Henry ? Le grand chef d'autrefois ?"},
    {"level_11_7", "Lui-même ! Il vit à la campagne maintenant."},

    // Henry calls from his farm.
    {"level_12_1", "Tiens, qui m'appelle à cette heure ?"},
    {"level_12_2", "Allô ? Papi Henry ! Quelle surprise !"},
    {"level_12_3", "Bonjour ma petite Lili ! Tu vas bien ?"},
    {"level_12_4", "Très bien ! Je cuisine dans une pizzeria."},
    {"level_12_5", "Je sais, tout le monde parle de toi."},
    {"level_12_6", "Et toi, comment va la ferme ?"},
    {"level_12_7", "Les poules vont bien. Mais je m'ennuie."},
    {"level_12_8", "Tu n'as jamais aimé rester sans rien faire."},
    {"level_12_9", "Alors je pars faire le tour du monde !"},
    {"level_12_10", "Le tour du monde ? À ton âge ?"},
    {"level_12_11", "Pour trouver des recettes. Je t'appellerai !"},

    // Enrique sends her on; Rakorshi calls from his bistrot.
    {"level_13_1", "La pizzeria n'a jamais eu tant de monde !"},
    {"level_13_2", "Vos clients sont si gentils, Enrique."},
    {"level_13_3", "C'est toi qu'ils viennent voir."},
    {"level_13_4", "Vous allez me dire de partir, n'est-ce pas ?"},
    {"level_13_5", "Oui. Mon ami Rakorshi a besoin de toi."},
    {"level_13_6", "Allô ? Monsieur Rakorshi ?"},
    {"level_13_7", "Bonjour, Lili. Enrique m'a tout raconté."},
    {"level_13_8", "Il paraît que votre bistrot est complet !"},
    {"level_13_9", "Chaque soir. Et mes épices n'attendent pas."},
    {"level_13_10", "Alors j'arrive tout de suite !"},

    // The bistrot, with Rakorshi.
    {"level_14_1", "Sens ces épices, Lili. Que devines-tu ?"},
    {"level_14_2", "Du cumin... et de la cannelle ?"},
    {"level_14_3", "Bien. Tu as le nez d'une vraie cuisinière."},
    {"level_14_4", "Mon grand-père me faisait deviner aussi."},
    {"level_14_5", "Un homme sage. Au travail, maintenant."},

    {"level_15_1", "Tu cours trop, Lili. Respire."},
    {"level_15_2", "Mais les clients attendent !"},
    {"level_15_3", "Un geste calme est un geste rapide."},
    {"level_15_4", "Ça ressemble à un proverbe."},
    {"level_15_5", "C'en est un. Je viens de l'inventer."},
    {"level_15_6", "Ha ha ! Je m'en souviendrai."},
    {"level_15_7", "Alors montre-moi ce calme ce soir."},

    // Henry calls from Egypt.
    {"level_16_1", "Le téléphone ! C'est peut-être Papi !"},
    {"level_16_2", "Allô ? Papi, c'est toi ?"},
    {"level_16_3", "Lili ! Je t'appelle depuis l'Égypte !"},
    {"level_16_4", "L'Égypte ! Tu as vu les pyramides ?"},
    {"level_16_5", "Oui, et j'y ai mangé un pain merveilleux."},
    {"level_16_6", "Tu as appris la recette ?"},
    {"level_16_7", "Un boulanger me l'a donnée. Je te l'envoie."},
    {"level_16_8", "Merci, Papi ! Où vas-tu ensuite ?"},
    {"level_16_9", "Vers les montagnes. Bonne cuisine, Lili !"},

    {"level_17_1", "Qui était-ce, au téléphone ?"},
    {"level_17_2", "Mon grand-père. Il est en Égypte !"},
    {"level_17_3", "Il voyage pour le plaisir ?"},
    {"level_17_4", "Non, il cherche des recettes oubliées."},
    {"level_17_5", "Alors il cherche la sagesse, lui aussi."},
    {"level_17_6", "Et il me l'envoie par la poste !"},

    // Rakorshi sends her on; Akira calls from his brasserie.
    {"level_18_1", "Lili, je n'ai plus rien à t'apprendre."},
    {"level_18_2", "Vous plaisantez ? Je sais si peu !"},
    {"level_18_3", "Tu sais écouter. C'est le plus important."},
    {"level_18_4", "Alors vous aussi, vous me laissez partir ?"},
    {"level_18_5", "Une grande brasserie t'attend en ville."},
    {"level_18_6", "Une brasserie ? Il y aura tant de monde !"},
    {"level_18_7", "Son chef, Akira, va t'appeler. Courage."},
    {"level_18_8", "Allô ? Chef Akira ?"},
    {"level_18_9", "Lili. On m'a dit que tu étais rapide."},
    {"level_18_10", "Je fais de mon mieux, chef !"},
    {"level_18_11", "Chez moi, il faut être parfaite. À demain."},

    // The brasserie, with Akira.
    {"level_19_1", "Tu es en retard d'une minute."},
    {"level_19_2", "Pardon, chef ! Le bus était plein."},
    {"level_19_3", "Dans ma brasserie, chaque minute compte."},
    {"level_19_4", "Compris. Ça ne se reproduira pas."},
    {"level_19_5", "Bien. Les tables t'attendent."},

    {"level_20_1", "Pas mal, pour une première semaine."},
    {"level_20_2", "Merci, chef ! Vous êtes content ?"},
    {"level_20_3", "Je ne suis jamais content. C'est mon secret."},
    {"level_20_4", "Un secret un peu triste, non ?"},
    {"level_20_5", "Hmm. Tu as peut-être raison."},
    {"level_20_6", "Je vous ferai sourire, un jour !"},

    // Henry calls from Tibet.
    {"level_21_1", "Enfin la pause. Oh, le téléphone !"},
    {"level_21_2", "Papi ? Tu sembles tres loin !"},
    {"level_21_3", "Je suis au Tibet, tout en haut du monde !"},
    {"level_21_4", "Il ne fait pas trop froid ?"},
    {"level_21_5", "Si ! Mais le thé au beurre me réchauffe."},
    {"level_21_6", "Du thé au beurre ? Ça a l'air bizarre !"},
    {"level_21_7", "C'est délicieux. Les moines m'ont appris."},
    {"level_21_8", "Et ta prochaine étape ?"},
    {"level_21_9", "Le Grand Nord ! Ne travaille pas trop."},

    {"level_22_1", "Lili, c'était ton grand-père, hier ?"},
    {"level_22_2", "Oui, il m'appelait depuis le Tibet."},
    {"level_22_3", "Henry, le grand chef ? Ton grand-père ?"},
    {"level_22_4", "Vous le connaissez, chef ?"},
    {"level_22_5", "Il m'a tout appris, quand j'étais jeune."},
    {"level_22_6", "Alors c'est lui qui vous a rendu si sévère ?"},
    {"level_22_7", "Ha ! Non, ça, c'est de moi."},
    {"level_22_8", "Vous avez souri, chef !"},
    {"level_22_9", "Ne le dis à personne. Au travail !"},

    // Akira sends her home; Vincent calls from the grand hotel.
    {"level_23_1", "Lili, tu as été parfaite cette semaine."},
    {"level_23_2", "Parfaite ? Vous avez dit parfaite ?"},
    {"level_23_3", "Ne t'habitue pas. Mais c'est vrai."},
    {"level_23_4", "Merci, chef. J'ai tant appris ici."},
    {"level_23_5", "Il est temps de voir plus grand."},
    {"level_23_6", "Plus grand qu'une brasserie ?"},
    {"level_23_7", "Rentre chez toi et attends un appel."},
    {"level_23_8", "Allô ? Lili à l'appareil."},
    {"level_23_9", "Vincent, directeur du Grand Hôtel."},
    {"level_23_10", "Le Grand Hôtel ? Le plus chic de la ville ?"},
    {"level_23_11", "Lui-même. Notre cuisine vous attend."},

    // The grand hotel, with Vincent.
    {"level_24_1", "Bienvenue au Grand Hôtel, mademoiselle."},
    {"level_24_2", "Tout brille, ici ! Même les casseroles !"},
    {"level_24_3", "Nos clients sont princes et vedettes."},
    {"level_24_4", "Des princes ? Qu'est-ce qu'ils mangent ?"},
    {"level_24_5", "La même chose que tout le monde. En mieux."},
    {"level_24_6", "Je cuisinerai comme toujours, en mieux !"},
    {"level_24_7", "Parfait. Je vous laisse à vos fourneaux."},
    {"level_24_8", "Des princes... Surtout, ne pas trembler !"},

    {"level_25_1", "Monsieur Vincent, une cliente a pleuré !"},
    {"level_25_2", "Pleuré ? Votre plat était-il mauvais ?"},
    {"level_25_3", "Non, elle a dit qu'il était trop bon !"},
    {"level_25_4", "C'est une première au Grand Hôtel."},
    {"level_25_5", "J'ai mis une épice de Rakorshi."},
    {"level_25_6", "Gardez ce secret. Il nous porte chance."},

    // Henry calls from the North Pole.
    {"level_26_1", "Ce téléphone sonne toujours au bon moment !"},
    {"level_26_2", "Papi ! Où es-tu cette fois ?"},
    {"level_26_3", "Au pôle Nord ! Il fait moins trente !"},
    {"level_26_4", "Tu as trouvé une recette, là-bas ?"},
    {"level_26_5", "Un poisson fumé sur la glace. Divin !"},
    {"level_26_6", "Tu rentres bientôt ? Tu me manques."},
    {"level_26_7", "Bientôt. J'ai une surprise pour toi."},
    {"level_26_8", "Une surprise ? Dis-moi tout !"},
    {"level_26_9", "Patience, ma Lili. Bientôt, au palais..."},

    // Vincent sends her to the palace's contest.
    {"level_27_1", "Mademoiselle Lili, une lettre pour vous."},
    {"level_27_2", "Une lettre ? Avec un sceau d'or !"},
    {"level_27_3", "C'est le sceau du palais royal."},
    {"level_27_4", "« Invitation au grand concours des chefs. »"},
    {"level_27_5", "Seuls les meilleurs y sont invités."},
    {"level_27_6", "Moi ? Au palais ? Je n'oserai jamais !"},
    {"level_27_7", "Vous irez. Tout le monde croit en vous."},
    {"level_27_8", "Alors j'irai. Merci pour tout, Vincent."},
    {"level_27_9", "Faites honneur au Grand Hôtel !"},

    // The palace: before and after each level of the contest, one of her
    // old bosses from the jury; Henry judges the last one.
    {"level_28_1_1", "Le palais... Encore plus beau qu'en rêve."},
    {"level_28_1_2", "Et toutes ces cuisines pour le concours !"},
    {"level_28_2", "Lili ! Je suis dans le jury aujourd'hui !"},
    {"level_28_3", "Tes crêpes m'ont rappelé notre crêperie !"},
    {"level_28_4", "Je suis du jury. Un café bien chaud, Lili !"},
    {"level_28_5", "Brûlant, comme je l'aime. Bravo !"},
    {"level_28_6", "À mon tour de goûter ! Attention au four !"},
    {"level_28_7", "Magnifique ! Ma nonna serait fière."},
    {"level_28_8", "Calme, Lili. Un geste calme est rapide."},
    {"level_28_9", "Tu as écouté. Je suis fier de toi."},
    {"level_28_10", "Aujourd'hui, pas une minute de retard."},
    {"level_28_11", "Parfait. Oui, j'ai souri. Ne dis rien."},
    {"level_28_12", "Servez comme au Grand Hôtel, en mieux !"},
    {"level_28_13", "Sublime. Le président du jury arrive..."},
    {"level_28_14", "Le président du jury... qui est-ce ?"},
    {"level_28_15", "Bonjour, ma petite Lili."},
    {"level_28_16", "Papi ! Tu es rentré ! Tu es dans le jury ?"},
    {"level_28_17", "Je te dirai tout après ce dernier plat."},
    {"level_28_18", "Lili, ton dernier plat était parfait."},
    {"level_28_19", "Merci, Papi ! Alors, cette surprise ?"},
    {"level_28_20", "Tous tes chefs m'ont parlé de toi."},
    {"level_28_21", "Ils te connaissent tous ? Pourquoi ?"},
    {"level_28_22", "Parce que le roi des chefs, c'est moi !"},

    // Before each restaurant's bonus level, its boss.
    {"bonus_text_1", "Niveau bonus : retrouve mes ustensiles !"},
    {"bonus_text_2", "Bonus ! Aide-moi à retrouver mes affaires."},
    {"bonus_text_3", "Bonus ! La cuisine est en désordre, cherche !"},
    {"bonus_text_4", "Un jeu bonus, pour exercer ton regard."},
    {"bonus_text_5", "Bonus. Trouve tout avant la fin du temps."},
    {"bonus_text_6", "Un petit jeu bonus, mademoiselle ?"},

    // Under the picture of her own restaurant at night.
    {"final_1", "Mon propre restaurant ! Merci à vous tous !"},
};
// clang-format on

}  // namespace

// Hands out a view of the table itself, without copying. kLines has static storage, so the span
// and the pointers in its entries stay valid for the whole run, and a caller may keep them. The
// length is taken from the array type, so a line added to the table is included without a count to
// update. Entries come in the order they are written above, which is the order of the story, with
// the bonus texts and the final line at the end.
std::span<const CStoryLine> StoryLines() { return kLines; }

// Looks up one balloon line by its full key and returns its text, or a null pointer when there is
// no such key, so the caller has to check before using the result. The match is exact, including
// case, and a prefix finds nothing: "level_3_2" gives null, because that line is stored in two
// halves, "level_3_2_1" and "level_3_2_2". The returned text belongs to the table and must not be
// freed.
const char* StoryLine(std::string_view key) {
    // Walks the table from the start and compares the characters of the keys, not their addresses,
    // so a key assembled at run time works as well as a literal. If a key were entered twice, the
    // earlier line would win and the later one could not be reached. A binary search cannot simply
    // replace this: the table follows the story, not the alphabet, and "level_10_1" stands after
    // "level_9_8" although it sorts before it as text. The lambda may hold key by reference
    // because it does not outlive this call.
    const auto found =
        std::find_if(std::begin(kLines), std::end(kLines), [key](const CStoryLine& line) { return line.key == key; });
    // The end test has to come before the access, since the end position is not an entry and
    // reading its text would be undefined. An empty key takes this path too, as no line has an
    // empty key, and so does a number past a scene's last line: "level_1_4" gives null because
    // that scene stops at "level_1_3".
    return found != std::end(kLines) ? found->text : nullptr;
}

}  // namespace QX::Content
