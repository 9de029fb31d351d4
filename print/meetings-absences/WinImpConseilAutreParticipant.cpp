/*
 * Copies the council participants list into print rows, one row per person in the list's own
 * order. The texts come from the display's cell function, so paper and screen agree; Initialiser
 * registers the headings and titles.
 */
#include "print/meetings-absences/WinImpConseilAutreParticipant.h"

#include "framework/Traduction.h"
#include "model/councils/WinAffParticipantConseil.h"

namespace zem {
namespace WinImpConseilAutreParticipant {

const char* const Titres[5] = {"FicPrAppCiviliteRessConvoquee", "FicPrAppRessConvoquee",
                               "FicPrAppAttributRessConvoquee", "FicPrAppFonctionRessConvoquee",
                               "FicPrAppClasseRessConvoquee"};

namespace {

const Traduction::TTexte Textes[] = {
    {"FicImpConseilAutreParticipantTitreFenetre", "Impression des participants aux conseils"},
    {"FicImpConseilAutreParticipantListe", "Liste des participants aux conseils"},
    {"FicPrAppCiviliteRessConvoquee", "Civilité"},
    {"FicPrAppRessConvoquee", "Nom"},
    {"FicPrAppAttributRessConvoquee", "Attribut"},
    {"FicPrAppFonctionRessConvoquee", "Fonction"},
    {"FicPrAppClasseRessConvoquee", "Classe"},
};

}  // namespace

void Remplir(TLignesImpConseilAutreParticipant& lignes) {
  namespace AP = WinAffParticipantConseil;
  // Same order as Titres and as the Textes of a row: a column moved here must move there too.
  constexpr int Colonnes[5] = {AP::ColonneCivilite, AP::ColonneNom, AP::ColonneAttribut, AP::ColonneFonction,
                               AP::ColonneClasse};
  for (const TRessourceConvoquee& r : AP::Lignes()) {
    TLigneImpConseilAutreParticipant l;
    // The first column, the civility, is cut at 5 and the four others at 50.
    for (std::size_t c = 0; c < 5; ++c)
      l.Textes[c] = LignesImpression::Coupe(AP::TexteCellule(r, Colonnes[c]), c == 0 ? 5 : 50);
    // The top bit is dropped and the low seven kept: 0x82 gives 2, a student.
    l.Genre = static_cast<std::uint8_t>(r.GenreConvoque & 0x7F);
    lignes.Ajouter(std::move(l));
  }
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace WinImpConseilAutreParticipant
}  // namespace zem
