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
    {"level_0_1", "Enfin diplomee de cuisine !"},
    {"level_0_2", "Maintenant, il me faut une cuisine."},
    {"level_0_3", "Allo ? Oui, c'est Lili !"},
    {"level_0_4", "Ici Jo, de la creperie. Je t'embauche !"},

    // The creperie, with Jo.
    {"level_1_1", "Beau premier jour, Lili !"},
    {"level_1_2", "Les crepes volaient dans tous les sens !"},
    {"level_1_3", "Ca viendra. Les clients t'aiment deja."},

    {"level_2_1", "Jo, comment servir plus vite ?"},
    {"level_2_2", "Regarde la commande avant de cuisiner."},
    {"level_2_3", "Et si deux clients arrivent ensemble ?"},
    {"level_2_4", "Prepare un plat pendant que l'autre cuit."},
    {"level_2_5", "Compris ! Je ne perds plus une seconde."},

    // Jo sends her on; Andy calls from his cafe.
    {"level_3_1", "Jo, la salle est pleine tous les soirs !"},
    {"level_3_2_1", "Grace a toi, Lili. Mais ecoute..."},
    {"level_3_2_2", "Tu es trop douee pour une petite creperie."},
    {"level_3_3", "Tu veux que je parte ?"},
    {"level_3_4", "Je veux que tu apprennes encore plus."},
    {"level_3_5", "Mais ou irais-je ?"},
    {"level_3_6", "J'ai un ami qui cherche une cuisiniere."},
    {"level_3_7", "Allo ? Ici Lili, de la creperie."},
    {"level_3_8", "Andy, du cafe. Jo dit que tu es douee !"},
    {"level_3_9", "Vous cherchez quelqu'un en cuisine ?"},
    {"level_3_10", "Exactement. Viens des demain matin !"},

    // The cafe, with Andy.
    {"level_4_1", "Alors, ce premier service au cafe ?"},
    {"level_4_2", "Tout va si vite ici !"},
    {"level_4_3", "Au cafe, les clients sont presses."},
    {"level_4_4", "Et ils veulent tous leur cafe chaud !"},
    {"level_4_5", "Un cafe froid, c'est un client perdu."},
    {"level_4_6", "Alors je servirai toujours bien chaud."},

    {"level_5_1", "Andy, pourquoi ce chapeau en cuisine ?"},
    {"level_5_2_1", "Ce chapeau ? Mon grand-pere le portait."},
    {"level_5_2_2", "Il disait que le style fait le cafe !"},
    {"level_5_3", "Alors je devrais porter une toque !"},
    {"level_5_4", "Ta toque, tu la gagneras en cuisine."},

    {"level_6_1", "Andy, les clients reviennent chaque jour !"},
    {"level_6_2", "Ils reviennent pour tes gateaux."},
    {"level_6_3", "C'est une recette de mon grand-pere Henry."},
    {"level_6_4", "Il doit etre un sacre cuisinier !"},

    {"level_7_1", "Lili, un critique viendra demain."},
    {"level_7_2", "Un critique ? Ici, au cafe ?"},
    {"level_7_3", "Oui. Il ecrit pour le journal du quartier."},
    {"level_7_4", "Et s'il n'aime pas ma cuisine ?"},
    {"level_7_5", "Cuisine comme d'habitude, tout ira bien."},
    {"level_7_6", "D'accord. Je donnerai le meilleur de moi."},

    // Andy sends her home; Enrique calls from his pizzeria.
    {"level_8_1", "Lili ! Le critique a adore ta cuisine !"},
    {"level_8_2", "C'est vrai ? Qu'a-t-il ecrit ?"},
    {"level_8_3", "\"Une jeune cuisiniere a suivre.\""},
    {"level_8_4", "Je n'en reviens pas !"},
    {"level_8_5", "Maintenant, tout le monde veut te voir."},
    {"level_8_6", "Mais je suis bien ici, au cafe..."},
    {"level_8_7", "Le cafe est trop petit pour ton talent."},
    {"level_8_8", "Vous parlez comme Jo !"},
    {"level_8_9", "Rentre chez toi. Le telephone va sonner."},
    {"level_9_1", "Une journee de repos... enfin !"},
    {"level_9_2", "Allo ? Ici Lili."},
    {"level_9_3", "Enrique, de la pizzeria du port !"},
    {"level_9_4", "Celle qui sent bon jusque sur la plage ?"},
    {"level_9_5", "Elle-meme ! J'ai lu l'article sur toi."},
    {"level_9_6", "Deja ? Les nouvelles vont vite !"},
    {"level_9_7", "Mon cuisinier est parti. Tu viens m'aider ?"},
    {"level_9_8", "Avec plaisir ! J'arrive demain."},

    // The pizzeria, with Enrique.
    {"level_10_1", "Bienvenue sur le port, Lili !"},
    {"level_10_2", "Quel four immense !"},
    {"level_10_3", "Il cuit une pizza en deux minutes."},
    {"level_10_4", "Et il faut la sortir a temps, je suppose."},
    {"level_10_5", "Oui ! Une pizza brulee ne se vend pas."},
    {"level_10_6", "Je garderai un oeil sur le four."},

    {"level_11_1", "Enrique, pourquoi chantez-vous en cuisine ?"},
    {"level_11_2", "Une pate chantee est une pate qui leve !"},
    {"level_11_3", "C'est une recette de famille ?"},
    {"level_11_4", "De ma nonna. Et toi, qui t'a appris ?"},
    {"level_11_5", "Mon grand-pere Henry, quand j'etais petite."},
    {"level_11_6", "Henry ? Le grand chef d'autrefois ?"},
    {"level_11_7", "Lui-meme ! Il vit a la campagne maintenant."},

    // Henry calls from his farm.
    {"level_12_1", "Tiens, qui m'appelle a cette heure ?"},
    {"level_12_2", "Allo ? Papi Henry ! Quelle surprise !"},
    {"level_12_3", "Bonjour ma petite Lili ! Tu vas bien ?"},
    {"level_12_4", "Tres bien ! Je cuisine dans une pizzeria."},
    {"level_12_5", "Je sais, tout le monde parle de toi."},
    {"level_12_6", "Et toi, comment va la ferme ?"},
    {"level_12_7", "Les poules vont bien. Mais je m'ennuie."},
    {"level_12_8", "Tu n'as jamais aime rester sans rien faire."},
    {"level_12_9", "Alors je pars faire le tour du monde !"},
    {"level_12_10", "Le tour du monde ? A ton age ?"},
    {"level_12_11", "Pour trouver des recettes. Je t'appellerai !"},

    // Enrique sends her on; Rakorshi calls from his bistrot.
    {"level_13_1", "La pizzeria n'a jamais eu tant de monde !"},
    {"level_13_2", "Vos clients sont si gentils, Enrique."},
    {"level_13_3", "C'est toi qu'ils viennent voir."},
    {"level_13_4", "Vous allez me dire de partir, n'est-ce pas ?"},
    {"level_13_5", "Oui. Mon ami Rakorshi a besoin de toi."},
    {"level_13_6", "Allo ? Monsieur Rakorshi ?"},
    {"level_13_7", "Bonjour, Lili. Enrique m'a tout raconte."},
    {"level_13_8", "Il parait que votre bistrot est complet !"},
    {"level_13_9", "Chaque soir. Et mes epices n'attendent pas."},
    {"level_13_10", "Alors j'arrive tout de suite !"},

    // The bistrot, with Rakorshi.
    {"level_14_1", "Sens ces epices, Lili. Que devines-tu ?"},
    {"level_14_2", "Du cumin... et de la cannelle ?"},
    {"level_14_3", "Bien. Tu as le nez d'une vraie cuisiniere."},
    {"level_14_4", "Mon grand-pere me faisait deviner aussi."},
    {"level_14_5", "Un homme sage. Au travail, maintenant."},

    {"level_15_1", "Tu cours trop, Lili. Respire."},
    {"level_15_2", "Mais les clients attendent !"},
    {"level_15_3", "Un geste calme est un geste rapide."},
    {"level_15_4", "Ca ressemble a un proverbe."},
    {"level_15_5", "C'en est un. Je viens de l'inventer."},
    {"level_15_6", "Ha ha ! Je m'en souviendrai."},
    {"level_15_7", "Alors montre-moi ce calme ce soir."},

    // Henry calls from Egypt.
    {"level_16_1", "Le telephone ! C'est peut-etre Papi !"},
    {"level_16_2", "Allo ? Papi, c'est toi ?"},
    {"level_16_3", "Lili ! Je t'appelle depuis l'Egypte !"},
    {"level_16_4", "L'Egypte ! Tu as vu les pyramides ?"},
    {"level_16_5", "Oui, et j'y ai mange un pain merveilleux."},
    {"level_16_6", "Tu as appris la recette ?"},
    {"level_16_7", "Un boulanger me l'a donnee. Je te l'envoie."},
    {"level_16_8", "Merci, Papi ! Ou vas-tu ensuite ?"},
    {"level_16_9", "Vers les montagnes. Bonne cuisine, Lili !"},

    {"level_17_1", "Qui etait-ce, au telephone ?"},
    {"level_17_2", "Mon grand-pere. Il est en Egypte !"},
    {"level_17_3", "Il voyage pour le plaisir ?"},
    {"level_17_4", "Non, il cherche des recettes oubliees."},
    {"level_17_5", "Alors il cherche la sagesse, lui aussi."},
    {"level_17_6", "Et il me l'envoie par la poste !"},

    // Rakorshi sends her on; Akira calls from his brasserie.
    {"level_18_1", "Lili, je n'ai plus rien a t'apprendre."},
    {"level_18_2", "Vous plaisantez ? Je sais si peu !"},
    {"level_18_3", "Tu sais ecouter. C'est le plus important."},
    {"level_18_4", "Alors vous aussi, vous me laissez partir ?"},
    {"level_18_5", "Une grande brasserie t'attend en ville."},
    {"level_18_6", "Une brasserie ? Il y aura tant de monde !"},
    {"level_18_7", "Son chef, Akira, va t'appeler. Courage."},
    {"level_18_8", "Allo ? Chef Akira ?"},
    {"level_18_9", "Lili. On m'a dit que tu etais rapide."},
    {"level_18_10", "Je fais de mon mieux, chef !"},
    {"level_18_11", "Chez moi, il faut etre parfaite. A demain."},

    // The brasserie, with Akira.
    {"level_19_1", "Tu es en retard d'une minute."},
    {"level_19_2", "Pardon, chef ! Le bus etait plein."},
    {"level_19_3", "Dans ma brasserie, chaque minute compte."},
    {"level_19_4", "Compris. Ca ne se reproduira pas."},
    {"level_19_5", "Bien. Les tables t'attendent."},

    {"level_20_1", "Pas mal, pour une premiere semaine."},
    {"level_20_2", "Merci, chef ! Vous etes content ?"},
    {"level_20_3", "Je ne suis jamais content. C'est mon secret."},
    {"level_20_4", "Un secret un peu triste, non ?"},
    {"level_20_5", "Hmm. Tu as peut-etre raison."},
    {"level_20_6", "Je vous ferai sourire, un jour !"},

    // Henry calls from Tibet.
    {"level_21_1", "Enfin la pause. Oh, le telephone !"},
    {"level_21_2", "Papi ? Tu sembles tres loin !"},
    {"level_21_3", "Je suis au Tibet, tout en haut du monde !"},
    {"level_21_4", "Il ne fait pas trop froid ?"},
    {"level_21_5", "Si ! Mais le the au beurre me rechauffe."},
    {"level_21_6", "Du the au beurre ? Ca a l'air bizarre !"},
    {"level_21_7", "C'est delicieux. Les moines m'ont appris."},
    {"level_21_8", "Et ta prochaine etape ?"},
    {"level_21_9", "Le Grand Nord ! Ne travaille pas trop."},

    {"level_22_1", "Lili, c'etait ton grand-pere, hier ?"},
    {"level_22_2", "Oui, il m'appelait depuis le Tibet."},
    {"level_22_3", "Henry, le grand chef ? Ton grand-pere ?"},
    {"level_22_4", "Vous le connaissez, chef ?"},
    {"level_22_5", "Il m'a tout appris, quand j'etais jeune."},
    {"level_22_6", "Alors c'est lui qui vous a rendu si severe ?"},
    {"level_22_7", "Ha ! Non, ca, c'est de moi."},
    {"level_22_8", "Vous avez souri, chef !"},
    {"level_22_9", "Ne le dis a personne. Au travail !"},

    // Akira sends her home; Vincent calls from the grand hotel.
    {"level_23_1", "Lili, tu as ete parfaite cette semaine."},
    {"level_23_2", "Parfaite ? Vous avez dit parfaite ?"},
    {"level_23_3", "Ne t'habitue pas. Mais c'est vrai."},
    {"level_23_4", "Merci, chef. J'ai tant appris ici."},
    {"level_23_5", "Il est temps de voir plus grand."},
    {"level_23_6", "Plus grand qu'une brasserie ?"},
    {"level_23_7", "Rentre chez toi et attends un appel."},
    {"level_23_8", "Allo ? Lili a l'appareil."},
    {"level_23_9", "Vincent, directeur du Grand Hotel."},
    {"level_23_10", "Le Grand Hotel ? Le plus chic de la ville ?"},
    {"level_23_11", "Lui-meme. Notre cuisine vous attend."},

    // The grand hotel, with Vincent.
    {"level_24_1", "Bienvenue au Grand Hotel, mademoiselle."},
    {"level_24_2", "Tout brille, ici ! Meme les casseroles !"},
    {"level_24_3", "Nos clients sont princes et vedettes."},
    {"level_24_4", "Des princes ? Qu'est-ce qu'ils mangent ?"},
    {"level_24_5", "La meme chose que tout le monde. En mieux."},
    {"level_24_6", "Je cuisinerai comme toujours, en mieux !"},
    {"level_24_7", "Parfait. Je vous laisse a vos fourneaux."},
    {"level_24_8", "Des princes... Surtout, ne pas trembler !"},

    {"level_25_1", "Monsieur Vincent, une cliente a pleure !"},
    {"level_25_2", "Pleure ? Votre plat etait-il mauvais ?"},
    {"level_25_3", "Non, elle a dit qu'il etait trop bon !"},
    {"level_25_4", "C'est une premiere au Grand Hotel."},
    {"level_25_5", "J'ai mis une epice de Rakorshi."},
    {"level_25_6", "Gardez ce secret. Il nous porte chance."},

    // Henry calls from the North Pole.
    {"level_26_1", "Ce telephone sonne toujours au bon moment !"},
    {"level_26_2", "Papi ! Ou es-tu cette fois ?"},
    {"level_26_3", "Au pole Nord ! Il fait moins trente !"},
    {"level_26_4", "Tu as trouve une recette, la-bas ?"},
    {"level_26_5", "Un poisson fume sur la glace. Divin !"},
    {"level_26_6", "Tu rentres bientot ? Tu me manques."},
    {"level_26_7", "Bientot. J'ai une surprise pour toi."},
    {"level_26_8", "Une surprise ? Dis-moi tout !"},
    {"level_26_9", "Patience, ma Lili. Bientot, au palais..."},

    // Vincent sends her to the palace's contest.
    {"level_27_1", "Mademoiselle Lili, une lettre pour vous."},
    {"level_27_2", "Une lettre ? Avec un sceau d'or !"},
    {"level_27_3", "C'est le sceau du palais royal."},
    {"level_27_4", "\"Invitation au grand concours des chefs.\""},
    {"level_27_5", "Seuls les meilleurs y sont invites."},
    {"level_27_6", "Moi ? Au palais ? Je n'oserai jamais !"},
    {"level_27_7", "Vous irez. Tout le monde croit en vous."},
    {"level_27_8", "Alors j'irai. Merci pour tout, Vincent."},
    {"level_27_9", "Faites honneur au Grand Hotel !"},

    // The palace: before and after each level of the contest, one of her
    // old bosses from the jury; Henry judges the last one.
    {"level_28_1_1", "Le palais... Encore plus beau qu'en reve."},
    {"level_28_1_2", "Et toutes ces cuisines pour le concours !"},
    {"level_28_2", "Lili ! Je suis dans le jury aujourd'hui !"},
    {"level_28_3", "Tes crepes m'ont rappele notre creperie !"},
    {"level_28_4", "Je suis du jury. Un cafe bien chaud, Lili !"},
    {"level_28_5", "Brulant, comme je l'aime. Bravo !"},
    {"level_28_6", "A mon tour de gouter ! Attention au four !"},
    {"level_28_7", "Magnifique ! Ma nonna serait fiere."},
    {"level_28_8", "Calme, Lili. Un geste calme est rapide."},
    {"level_28_9", "Tu as ecoute. Je suis fier de toi."},
    {"level_28_10", "Aujourd'hui, pas une minute de retard."},
    {"level_28_11", "Parfait. Oui, j'ai souri. Ne dis rien."},
    {"level_28_12", "Servez comme au Grand Hotel, en mieux !"},
    {"level_28_13", "Sublime. Le president du jury arrive..."},
    {"level_28_14", "Le president du jury... qui est-ce ?"},
    {"level_28_15", "Bonjour, ma petite Lili."},
    {"level_28_16", "Papi ! Tu es rentre ! Tu es dans le jury ?"},
    {"level_28_17", "Je te dirai tout apres ce dernier plat."},
    {"level_28_18", "Lili, ton dernier plat etait parfait."},
    {"level_28_19", "Merci, Papi ! Alors, cette surprise ?"},
    {"level_28_20", "Tous tes chefs m'ont parle de toi."},
    {"level_28_21", "Ils te connaissent tous ? Pourquoi ?"},
    {"level_28_22", "Parce que le roi des chefs, c'est moi !"},

    // Before each restaurant's bonus level, its boss.
    {"bonus_text_1", "Niveau bonus : retrouve mes ustensiles !"},
    {"bonus_text_2", "Bonus ! Aide-moi a retrouver mes affaires."},
    {"bonus_text_3", "Bonus ! La cuisine est en desordre, cherche !"},
    {"bonus_text_4", "Un jeu bonus, pour exercer ton regard."},
    {"bonus_text_5", "Bonus. Trouve tout avant la fin du temps."},
    {"bonus_text_6", "Un petit jeu bonus, mademoiselle ?"},

    // Under the picture of her own restaurant at night.
    {"final_1", "Mon propre restaurant ! Merci a vous tous !"},
};
// clang-format on

}  // namespace

std::span<const CStoryLine> StoryLines() { return kLines; }

const char* StoryLine(std::string_view key) {
    const auto found =
        std::find_if(std::begin(kLines), std::end(kLines), [key](const CStoryLine& line) { return line.key == key; });
    return found != std::end(kLines) ? found->text : nullptr;
}

}  // namespace QX::Content
