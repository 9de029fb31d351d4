/*
 * Turns the rows of a session's summary into print rows, and writes the line that names the
 * session when a single one is chosen. The cell texts come from a function the caller passes, so
 * the print repeats what the display shows without working it out again.
 */
#include "print/meetings-absences/WinImpConseilCoursNonAssures.h"

#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/councils/WinPeriodeSessionConseil.h"
#include "model/councils/WinSessionConseil.h"

namespace zem {
namespace WinImpConseilCoursNonAssures {

const char* const Titres[6] = {"FicAffBilanSessionClasse",    "FicAffBilanSessionJour",
                               "FicAffBilanSessionDuree",     "FicAffBilanSessionNonAssure",
                               "FicAffBilanSessionProfesseur", "FicAffBilanSessionMatiere"};

namespace {

using Traduction::Traduire;

const Traduction::TTexte Textes[] = {
    {"FicImpConseilCoursNonAssuresTitreFenetre", "Impression des cours non assurés pendant la session"},
    {"FicImpConseilCoursNonAssuresTitre", "Cours non assurés pendant les conseils de classe"},
    {"FicImpConseilCoursNonAssuressession", "Session"},
    {"FicImpConseilCoursNonAssuresdu", "du"},
    {"FicImpConseilCoursNonAssuresau", "au"},
};

}  // namespace

// The rows are added after those already in lignes. An empty texte throws std::bad_function_call
// at the first row of bilan.
void Remplir(TLignesImpConseilCoursNonAssures& lignes,
             const std::vector<WinAffBilanSession::TLigneBilanSession>& bilan, const TTexteBilan& texte) {
  // The display's columns printed, the priority (5) left out.
  constexpr int Colonnes[6] = {1, 2, 3, 4, 6, 7};
  for (const WinAffBilanSession::TLigneBilanSession& b : bilan) {
    TLigneImpConseilCoursNonAssures l;
    // The numbers are kept beside the texts because EstClasse and EstPartie tell the kinds of row
    // apart by them: Cours 0 is a class's total.
    l.Cours = b.Cours;
    l.Classe = b.Classe;
    l.Ressource = b.Ressource;
    l.Matiere = b.Matiere;
    // Index and display column part after the fourth: c = 4 reads column 6, since 5 is skipped.
    for (std::size_t c = 0; c < 6; ++c)
      l.Textes[c] = LignesImpression::Coupe(texte(Colonnes[c], b), c == 0 ? 16 : 30);
    lignes.Ajouter(std::move(l));
  }
}

std::string TexteSession(const std::vector<std::uint32_t>& sessions) {
  TSessionConseil s{};
  // No session, several, or one that can't be copied all give an empty line.
  if (sessions.size() != 1 || !WinSessionConseil::CopierSessionConseil(sessions[0], s)) return {};
  std::string t = Traduire("FicImpConseilCoursNonAssuressession") + "  " + s.Libelle.str() + "  " +
                  Traduire("FicImpConseilCoursNonAssuresdu") + "  " + FormatDateTime("dd/mm/yy", s.DateDebut) +
                  "  " + Traduire("FicImpConseilCoursNonAssuresau") + "  " + FormatDateTime("dd/mm/yy", s.DateFin);
  std::string periode;
  // The period's name is looked up only when the session has one, its unit has a handle and the
  // record still exists; otherwise periode stays empty.
  if (s.PeriodeSessionConseil != 0 && WinPeriodeSessionConseil::Unite().Handle() &&
      WinPeriodeSessionConseil::Unite().Existe(s.PeriodeSessionConseil))
    periode = WinPeriodeSessionConseil::LibellePeriodeSessionConseil(s.PeriodeSessionConseil);
  return t + " (" + periode + ")";
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace WinImpConseilCoursNonAssures
}  // namespace zem
