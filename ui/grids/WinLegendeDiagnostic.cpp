/*
 * Turns sets of placement reasons into what the diagnostic strip shows: pictures, hint texts,
 * colours and widths. LignesRaisons maps each reason to text keys and a picture, and IndiceRaisons
 * assembles those lines into one hint from the hard and the softened sets. TBandeDiagnostic holds
 * the strip's state: its setters filter the reasons each zone accepts and recompute the width when
 * a zone appears or goes. Its getters then hand back the reasons by letter or by half, and the two
 * colour functions rank such reasons.
 */
#include "ui/grids/WinLegendeDiagnostic.h"

#include <algorithm>

#include "framework/Traduction.h"
#include "model/resources/WinMatiere.h"
#include "ui/grids/WinGrillEvaluation.h"

namespace zem::WinLegendeDiagnostic {

namespace {

// Default texts by key. LignesRaisons builds many of these keys by joining a prefix and an ending,
// for instance "FicLegendeDiagnosticMaxHoraireRessource" and "Soir", so a search for the full key
// does not find all its uses, and renaming an entry here means changing the pieces there.
const Traduction::TTexte TextesLegende[] = {
    {"FicLegendeDiagnosticVoeuCours", "Vœu du cours"},
    {"FicLegendeDiagnosticVoeuProf", "Vœu du professeur"},
    {"FicLegendeDiagnosticVoeuClasse", "Vœu de la classe"},
    {"FicLegendeDiagnosticVoeuSalle", "Vœu de la salle"},
    {"FicLegendeDiagnosticRepartitionQuinzaine", "Répartition sur la quinzaine"},
    {"FicLegendeDiagnosticMaxHoraireRessourceJournee", "Maximum horaire de la ressource par jour"},
    {"FicLegendeDiagnosticMaxHoraireRessourceMatin", "Maximum horaire de la ressource le matin"},
    {"FicLegendeDiagnosticMaxHoraireRessourceSoir",
     "Maximum horaire de la ressource l'après-midi"},
    {"FicLegendeDiagnosticMaxHoraireRessourceMatinOuSoir",
     "Maximum horaire de la ressource par demi-journée"},
    {"FicLegendeDiagnosticMaxHoraireAB", "(semaines A et B confondues)"},
    {"FicLegendeDiagnosticPlageHoraireGarantie", "Plage horaire libre garantie"},
    {"FicLegendeDiagnosticDemiJourneeTravaillee", "Demi-journées travaillées"},
    {"FicLegendeDiagnosticSuccessionMatiere", "Succession de matières"},
    {"FicLegendeDiagnosticMatieresIncompatiblesJournee", "Matières incompatibles dans la journée"},
    {"FicLegendeDiagnosticMatieresIncompatiblesMatin", "Matières incompatibles le matin"},
    {"FicLegendeDiagnosticMatieresIncompatiblesSoir", "Matières incompatibles l'après-midi"},
    {"FicLegendeDiagnosticMatieresIncompatiblesMatinOuSoir",
     "Matières incompatibles dans la demi-journée"},
    {"FicLegendeDiagnosticMatieresIncompatibles2Jours",
     "Matières incompatibles deux jours de suite"},
    {"FicLegendeDiagnosticRecreation", "Récréation"},
    {"FicLegendeDiagnosticMaxHoraireMatiereJournee", "Maximum horaire de la matière par jour"},
    {"FicLegendeDiagnosticMaxHoraireMatiereMatin", "Maximum horaire de la matière le matin"},
    {"FicLegendeDiagnosticMaxHoraireMatiereSoir", "Maximum horaire de la matière l'après-midi"},
    {"FicLegendeDiagnosticMaxHoraireMatiereMatinOuSoir",
     "Maximum horaire de la matière par demi-journée"},
    {"FicLegendeDiagnosticIndispoSoupleClasse", "Indisponibilité optionnelle de la classe"},
    {"FicLegendeDiagnosticIndispoSoupleProf", "Indisponibilité optionnelle du professeur"},
    {"FicLegendeDiagnosticIndispoSoupleSalle", "Indisponibilité optionnelle de la salle"},
    {"FicLegendeDiagnosticIndispoSoupleCours", "Indisponibilité optionnelle du cours"},
    {"FicLegendeDiagnosticPoidsPedagogiquesJournee", "Poids pédagogiques de la journée"},
    {"FicLegendeDiagnosticPoidsPedagogiquesMatin", "Poids pédagogiques du matin"},
    {"FicLegendeDiagnosticPoidsPedagogiquesSoir", "Poids pédagogiques de l'après-midi"},
    {"FicLegendeDiagnosticPoidsPedagogiquesMatinOuSoir", "Poids pédagogiques de la demi-journée"},
    {"FicLegendeDiagnosticSitesIncompatiblesHeureTransition",
     "Sites incompatibles : heure de transition"},
    {"FicLegendeDiagnosticSitesIncompatiblesDureeTrajet", "Sites incompatibles : durée du trajet"},
    {"FicLegendeDiagnosticSitesIncompatiblesNbTransitions",
     "Sites incompatibles : nombre de transitions"},
    {"FicLegendeDiagnosticDemiPensionPasDeService", "Demi-pension : aucun service possible"},
    {"FicLegendeDiagnosticDemiPensionMaximaDepasses", "Demi-pension : maxima dépassés"},
    {"FicLegendeDiagnosticIndispoCours", "Indisponibilité du cours"},
    {"FicLegendeDiagnosticChoixSemaineCours", "Choix de la semaine du cours"},
    {"FicLegendeDiagnosticIndispoProf", "Indisponibilité du professeur"},
    {"FicLegendeDiagnosticIndispoClasse", "Indisponibilité de la classe"},
    {"FicLegendeDiagnosticIndispoSalle", "Indisponibilité de la salle"},
    {"FicLegendeDiagnosticOccupeVerrouilleSouple", "Occupée par un cours verrouillé (souple)"},
    {"FicLegendeDiagnosticOccupeVerrouilleDure", "Occupée par un cours verrouillé"},
    {"FicLegendeDiagnosticIndisponibiliteEtablissement", "Indisponibilité de l'établissement"},
    {"FicLegendeDiagnosticAssouplissement", "(assouplissement)"},
    {"FicLegendeDiagnosticEt", "et"},
    {"FicLegendeDiagnosticCapaSalleInsuffisante", "Capacité de la salle insuffisante"},
    {"FicLegendeDiagnosticAucuneSeanceAvecProf", "Aucune séance avec ce professeur"},
    {"FicLegendeDiagnosticAucuneSeanceAvecGroupe", "Aucune séance avec ce groupe"},
    {"FicLegendeDiagnosticAucuneSeanceAvecClasse", "Aucune séance avec cette classe"},
    {"FicLegendeDiagnosticAucuneSeanceAvecPartie", "Aucune séance avec cette partie de classe"},
    {"FicLegendeDiagnosticAucuneSeanceAvecSalle", "Aucune séance dans cette salle"},
    {"FicLegendeDiagnosticPeriodeProf", "Périodes du professeur"},
    {"FicLegendeDiagnosticPeriodeClasse", "Périodes de la classe"},
    {"FicLegendeDiagnosticPeriodeSalle", "Périodes de la salle"},
};

bool A(TRaisons r, int n) { return (r & RaisonSeule(n)) != 0; }

}  // namespace

// Gives one line per reason present, in increasing order of reason number. IndiceRaisons depends
// on that order, both for the order of its text and for the picture that wins. Reasons without an
// entry here, such as 45 to 47, 50 and 51, produce no line.
std::vector<TLigneRaison> LignesRaisons(TRaisons r, std::uint8_t genre) {
  std::vector<TLigneRaison> l;
  const auto ligne = [&](int raison, std::vector<std::string> cles, TImage image) {
    if (A(r, raison)) l.push_back({raison, std::move(cles), image});
  };
  const std::string ab = "FicLegendeDiagnosticMaxHoraireAB";
  const char* const mhr[] = {"Journee", "Matin", "Soir", "MatinOuSoir"};
  const char* const incompatibles[] = {"Journee", "Matin", "Soir", "MatinOuSoir", "2Jours"};
  ligne(1, {"FicLegendeDiagnosticVoeuCours"}, TImage::DemiVoeu);
  // The wish is worded for the kind of resource. For a genre other than 1, 3 and 5 the line is
  // still added, with its picture but no key, and IndiceRaisons reads that empty list as a sign to
  // hide the hint.
  if (A(r, 2)) {
    const char* cle = genre == 1   ? "FicLegendeDiagnosticVoeuProf"
                      : genre == 3 ? "FicLegendeDiagnosticVoeuClasse"
                      : genre == 5 ? "FicLegendeDiagnosticVoeuSalle"
                                   : nullptr;
    l.push_back({2, cle ? std::vector<std::string>{cle} : std::vector<std::string>{},
                 TImage::DemiVoeu});
  }
  ligne(3, {"FicLegendeDiagnosticRepartitionQuinzaine"}, TImage::Quinzaine);
  // The position in mhr gives the reason: i = 2 is reason 6, with the "Soir" key followed by the
  // A/B mention. The next loop reuses the same keys from reason 8 on, without the mention, so i =
  // 2 is reason 10 there.
  for (int i = 0; i < 4; ++i) {
    const std::string cle = std::string("FicLegendeDiagnosticMaxHoraireRessource") + mhr[i];
    ligne(4 + i, {cle, ab}, TImage::MHRessource);
  }
  for (int i = 0; i < 4; ++i)
    ligne(8 + i, {std::string("FicLegendeDiagnosticMaxHoraireRessource") + mhr[i]},
          TImage::MHRessource);
  ligne(12, {"FicLegendeDiagnosticPlageHoraireGarantie"}, TImage::Garantie);
  ligne(13, {"FicLegendeDiagnosticDemiJourneeTravaillee"}, TImage::Journee);
  ligne(14, {"FicLegendeDiagnosticSuccessionMatiere"}, TImage::Succession);
  // Five reasons here, 15 to 19, the last one being the "2Jours" key.
  for (int i = 0; i < 5; ++i)
    ligne(15 + i, {std::string("FicLegendeDiagnosticMatieresIncompatibles") + incompatibles[i]},
          TImage::Incompatibilite);
  ligne(20, {"FicLegendeDiagnosticRecreation"}, TImage::Recreation);
  for (int i = 0; i < 4; ++i)
    ligne(21 + i, {std::string("FicLegendeDiagnosticMaxHoraireMatiere") + mhr[i], ab},
          TImage::MHMatiere);
  for (int i = 0; i < 4; ++i)
    ligne(25 + i, {std::string("FicLegendeDiagnosticMaxHoraireMatiere") + mhr[i]},
          TImage::MHMatiere);
  // The order of this array fixes the reasons: 29 Classe, 30 Prof, 31 Salle, 32 Cours. The colour
  // functions rely on the same split, 29 to 31 for the resource and 32 for the course.
  const char* const souples[] = {"Classe", "Prof", "Salle", "Cours"};
  for (int i = 0; i < 4; ++i)
    ligne(29 + i, {std::string("FicLegendeDiagnosticIndispoSouple") + souples[i]},
          TImage::DemiIndispoOptionnelle);
  for (int i = 0; i < 4; ++i)
    ligne(33 + i, {std::string("FicLegendeDiagnosticPoidsPedagogiques") + mhr[i]}, TImage::Poids);
  ligne(37, {"FicLegendeDiagnosticSitesIncompatiblesHeureTransition"}, TImage::Site);
  ligne(38, {"FicLegendeDiagnosticSitesIncompatiblesDureeTrajet"}, TImage::Site);
  ligne(39, {"FicLegendeDiagnosticSitesIncompatiblesNbTransitions"}, TImage::Site);
  ligne(40, {"FicLegendeDiagnosticDemiPensionPasDeService"}, TImage::DemiPension);
  // Having no possible service (40) makes the exceeded maxima (41) redundant, so 41 is left out
  // when both are present.
  if (!A(r, 40)) ligne(41, {"FicLegendeDiagnosticDemiPensionMaximaDepasses"}, TImage::DemiPension);
  ligne(42, {"FicLegendeDiagnosticIndispoCours"}, TImage::DemiIndispo);
  ligne(43, {"FicLegendeDiagnosticChoixSemaineCours"}, TImage::DemiIndispo);
  // Genre 4 shares the class wording here, whereas for reason 2 it gets no text. Any genre other
  // than 1, 3, 4 and 5 gives a line with a picture and no key.
  if (A(r, 44)) {
    const char* cle = genre == 1                 ? "FicLegendeDiagnosticIndispoProf"
                      : genre == 3 || genre == 4 ? "FicLegendeDiagnosticIndispoClasse"
                      : genre == 5               ? "FicLegendeDiagnosticIndispoSalle"
                                                 : nullptr;
    l.push_back({44, cle ? std::vector<std::string>{cle} : std::vector<std::string>{},
                 TImage::DemiIndispo});
  }
  ligne(48, {"FicLegendeDiagnosticOccupeVerrouilleSouple"}, TImage::VerrouVert);
  ligne(49, {"FicLegendeDiagnosticOccupeVerrouilleDure"}, TImage::VerrouRouge);
  ligne(52, {"FicLegendeDiagnosticIndisponibiliteEtablissement"}, TImage::IndispoEtablissement);
  return l;
}

namespace {

// The hour maxima without the A/B weeks hide the same maxima with them.
TRaisons SansMaximaAB(TRaisons r) {
  // The counterpart without the weeks is four numbers higher: reason 8 removes 4, and 25 removes
  // 21. The higher reason stays, so one of the two is still told.
  for (const int cachee : {4, 5, 6, 7, 21, 22, 23, 24})
    if (A(r, cachee + 4)) r &= ~RaisonSeule(cachee);
  return r;
}

std::string Textes(const std::vector<std::string>& cles) {
  std::string t;
  for (const std::string& c : cles) {
    if (!t.empty()) t += ' ';
    t += Traduction::Traduire(c);
  }
  return t;
}

// The lines of a reason present in one of the two sets.
std::vector<std::string> LignesDeLaRaison(const TLigneRaison& l, bool assouplie,
                                          const std::array<std::uint32_t, 4>& matieres,
                                          const TNomMatiere& nom) {
  const int r = l.Raison;
  const bool ab = r >= 21 && r <= 24;
  // Reasons 21 to 24 carry the mention as their second key. It is taken off here and put back
  // through suffixe, after the subject names; for reasons 4 to 7 it stays in the keys and is
  // joined straight into the text.
  std::vector<std::string> cles = l.Cles;
  // The A/B mention of the subjects' maxima follows the subjects named.
  if (ab && cles.size() > 1) cles.pop_back();
  const std::string texte = Textes(cles);
  std::string suffixe;
  if (ab) suffixe += ' ' + Traduction::Traduire("FicLegendeDiagnosticMaxHoraireAB");
  // Only these reasons get the softening mention: 4 to 28 except 20, and 33 to 36. Other softened
  // reasons, such as 29, read the same as hard ones.
  const bool dit = (r >= 4 && r <= 28 && r != 20) || (r >= 33 && r <= 36);
  if (assouplie && dit) suffixe += ' ' + Traduction::Traduire("FicLegendeDiagnosticAssouplissement");
  // Subjects are named for reasons 14 to 19 and 21 to 28 only; the others end here with a single
  // line.
  if (r < 14 || r > 28 || r == 20) return {texte + suffixe};
  // Each pair of subjects on a line of its own.
  const auto paire = [&](std::uint32_t a, std::uint32_t b) {
    std::string t = texte + ' ' + nom(a);
    // A second subject that is 0 or equal to the first is not named, so a pair of twice the same
    // subject reads as one name.
    if (b != 0 && b != a) t += ' ' + Traduction::Traduire("FicLegendeDiagnosticEt") + ' ' + nom(b);
    return t + suffixe;
  };
  // The four slots are two pairs, 0 meaning none. With 5, 7, 9, 0 the result is two lines, one
  // naming 5 and 7 and one naming 9. If the first slot is 0 the plain text is given and the second
  // pair is not looked at.
  if (matieres[0] == 0) return {texte + suffixe};
  std::vector<std::string> lignes = {paire(matieres[0], matieres[1])};
  if (matieres[2] != 0) lignes.push_back(paire(matieres[2], matieres[3]));
  return lignes;
}

}  // namespace

// Reads the softened set first, then the hard one, and puts each reason in front of the text so
// far. Hard reasons therefore come out on top, higher numbers first: hard 3 and 12 with softened 8
// read 12, 3, 8.
TIndiceDiagnostic IndiceRaisons(TRaisons dures, TRaisons assouplies, std::uint8_t genre,
                                const TMatieresRaisons& matieres,
                                const TMatieresRaisons& matieresAssouplies,
                                const TNomMatiere& nom) {
  // An empty function object would throw when called, so the subject's own label stands in when no
  // naming function is given.
  const TNomMatiere nommer =
      nom ? nom : [](std::uint32_t m) { return WinMatiere::LibelleMatiere(m); };
  TIndiceDiagnostic d;
  std::vector<std::string> lignes;
  bool assouplieLue = false, dureLue = false;
  for (const bool assouplie : {true, false}) {
    const TRaisons r = SansMaximaAB(assouplie ? assouplies : dures);
    for (const TLigneRaison& l : LignesRaisons(r, genre)) {
      (assouplie ? assouplieLue : dureLue) = true;
      // A wish of a row that has no wishes of its own hides the hint.
      if (l.Raison == 2 && l.Cles.empty()) d.IndiceAffiche = false;
      // The last picture read wins: that of the highest hard reason with a line, or of the highest
      // softened one when there is no hard line.
      if (l.Image != TImage::Aucune) d.Image = l.Image;
      if (l.Cles.empty()) continue;
      // The subject tables are indexed by reason number, so they need an entry for every reason
      // that can give a line with text, up to 52.
      const std::vector<std::string> siennes = LignesDeLaRaison(
          l, assouplie, (assouplie ? matieresAssouplies : matieres)[static_cast<std::size_t>(l.Raison)],
          nommer);
      // Each reason read goes in front of the lines before it.
      lignes.insert(lignes.begin(), siennes.begin(), siennes.end());
    }
  }
  for (const std::string& l : lignes) {
    if (!d.Indice.empty()) d.Indice += "\r\n";
    d.Indice += l;
  }
  // Brackets mark a hint made of softened reasons only. Lines without text count too, since the
  // flags are set before the keys are tested.
  d.Crochets = assouplieLue && !dureLue;
  return d;
}

TIndiceDiagnostic IndiceCapacite() {
  return {TImage::Chevron, Traduction::Traduire("FicLegendeDiagnosticCapaSalleInsuffisante"), true,
          false};
}

// The null entry at index 0 lets genre index the table directly. The check below keeps 0 and
// anything above 5 away from it, and a refused genre or forme gives a default hint.
TIndiceDiagnostic IndiceAucuneSeance(int forme, std::uint8_t genre) {
  static const char* const Cles[] = {nullptr,
                                     "FicLegendeDiagnosticAucuneSeanceAvecProf",
                                     "FicLegendeDiagnosticAucuneSeanceAvecGroupe",
                                     "FicLegendeDiagnosticAucuneSeanceAvecClasse",
                                     "FicLegendeDiagnosticAucuneSeanceAvecPartie",
                                     "FicLegendeDiagnosticAucuneSeanceAvecSalle"};
  if (genre < 1 || genre > 5 || (forme != 1 && forme != 2)) return {};
  return {forme == 1 ? TImage::PointExclamation : TImage::CoursPersoMalPrecise,
          Traduction::Traduire(Cles[genre]), true, false};
}

std::string IndiceBarrePeriodes(std::uint8_t genre) {
  switch (genre) {
    case 1: return Traduction::Traduire("FicLegendeDiagnosticPeriodeProf");
    case 3: return Traduction::Traduire("FicLegendeDiagnosticPeriodeClasse");
    case 5: return Traduction::Traduire("FicLegendeDiagnosticPeriodeSalle");
    default: return {};
  }
}

// The eight families do not overlap, and together they cover reasons 3 to 28 and 33 to 41, the
// same set DefinirRaisonsLettres keeps. A reason moved or added here has to be matched there, or
// it is filtered out before a letter can show it.
TRaisons FamilleLettre(int lettre) {
  switch (lettre) {
    case 1: return RaisonSeule(12) | RaisonSeule(20);
    case 2: return RaisonSeule(3) | RaisonSeule(13);
    case 3: return WinGrill::PlageRaisons(4, 11);
    case 4: return WinGrill::PlageRaisons(14, 19);
    case 5: return WinGrill::PlageRaisons(21, 28);
    case 6: return WinGrill::PlageRaisons(40, 41);
    case 7: return WinGrill::PlageRaisons(33, 36);
    case 8: return WinGrill::PlageRaisons(37, 39);
    default: return 0;
  }
}

// ---------------------------------------------------------------------------
// The strip

int TBandeDiagnostic::LargeurBarrePeriodes(int p) {
  // One period: a bar of one pixel; none: no bar (the formula would divide
  // by zero, or give a negative width).
  if (p <= 0) return 0;
  // Handled apart because the formula below divides by p - 1.
  if (p == 1) return 1;
  // The step between periods shrinks as they grow in number, down to 5 pixels: 4 periods give 1 +
  // 3 * 10 = 31, 5 give 1 + 4 * 7 = 29 through integer division, and 8 give 1 + 7 * 5 = 36. The
  // limit of 261 is reached at 53 periods.
  return std::min(261, 1 + (p - 1) * std::max(30 / (p - 1), 5));
}

// Only genre 2 needs a width. With -1 it is 74, the same as for eight letters: 8 * 8 + 10.
int TBandeDiagnostic::LargeurNecessaire(int genre, int n) {
  if (genre != 2) return 0;
  return n == -1 ? 74 : 8 * n + 10;
}

// Adds up the zones present, so each setter that shows or hides one has to call it. Capacity, lock
// and three letters give 7 + 10 + 24 = 41.
void TBandeDiagnostic::CalculerLargeur() {
  largeur_ = (barre_ ? largeurBarre_ : 0) + (capacite_ ? 7 : 0) + (aucuneSeance_ ? 15 : 0) +
             (verrou_ ? 10 : 0) + (demiMatiere_ ? 10 : 0) + (demiRessource_ ? 10 : 0) +
             8 * nombreLettres_;
}

void TBandeDiagnostic::DefinirBarre(bool avec, int nombrePeriodes) {
  barre_ = avec;
  largeurBarre_ = avec ? LargeurBarrePeriodes(nombrePeriodes) : 0;
  CalculerLargeur();
}

void TBandeDiagnostic::DefinirCapacite(bool avec) {
  capacite_ = avec;
  CalculerLargeur();
}

void TBandeDiagnostic::DefinirAucuneSeance(bool avec) {
  aucuneSeance_ = avec;
  CalculerLargeur();
}

void TBandeDiagnostic::DefinirVerrou(bool avec) {
  // Compared before the assignment: showing or hiding the lock drops its reasons, while repeating
  // the same state keeps them.
  if (avec != verrou_) raisonsVerrou_ = 0;
  verrou_ = avec;
  CalculerLargeur();
}

void TBandeDiagnostic::DefinirDemiCarresMatiere(bool avec) {
  demiMatiere_ = avec;
  CalculerLargeur();
}

void TBandeDiagnostic::DefinirDemiCarresRessource(bool avec) {
  demiRessource_ = avec;
  CalculerLargeur();
}

void TBandeDiagnostic::DefinirNombreLettres(int n) {
  // The count also limits what RaisonsLettre returns. Reasons already stored are kept, so they
  // come back when the number of letters grows again.
  nombreLettres_ = std::clamp(n, 0, NombreLettres);
  CalculerLargeur();
}

void TBandeDiagnostic::DefinirRaisonsLettres(TRaisons r) {
  raisonsLettres_ = r & (WinGrill::PlageRaisons(3, 28) | WinGrill::PlageRaisons(33, 41));
}

// Stored unfiltered, unlike the hard reasons; RaisonsLettreAssouplies keeps only the letter's
// family when reading.
void TBandeDiagnostic::DefinirRaisonsLettresAssouplies(TRaisons r) { raisonsLettresAssouplies_ = r; }

void TBandeDiagnostic::DefinirRaisonsVerrou(TRaisons r) {
  // Nothing is kept while the lock is hidden, so DefinirVerrou(true) has to come before this call.
  raisonsVerrou_ = verrou_ ? r & (RaisonSeule(48) | RaisonSeule(49)) : 0;
}

void TBandeDiagnostic::DefinirRaisonsDemiRessource(int demi, TRaisons r) {
  // Both halves are emptied first, so the strip holds resource reasons for one half at a time:
  // setting half 1 forgets half 0. Any other value just clears them.
  demisRessource_[0] = demisRessource_[1] = 0;
  if (demi == 0 || demi == 1)
    demisRessource_[demi] = r & (RaisonSeule(2) | WinGrill::PlageRaisons(29, 31) | RaisonSeule(44) | RaisonSeule(52));
}

void TBandeDiagnostic::DefinirRaisonsDemiMatiere(int demi, TRaisons r) {
  demisMatiere_[0] = demisMatiere_[1] = 0;
  // Only the halves of the fortnight: a block of no week kind (3) shows
  // nothing rather than writing past the two halves.
  const TRaisons gardees = r & (WinGrill::PlageRaisons(29, 32) | WinGrill::PlageRaisons(42, 44) | WinGrill::PlageRaisons(51, 52));
  // Here 2 stands for both halves, which the resource version does not accept: reasons 29 and 45
  // with demi 2 leave 29 in each half.
  if (demi == 0 || demi == 2) demisMatiere_[0] = gardees;
  if (demi == 1 || demi == 2) demisMatiere_[1] = gardees;
}

TRaisons TBandeDiagnostic::RaisonsLettre(int lettre) const {
  // Letters count from 1, and one beyond the number shown has no reasons: with 4 letters, letter 5
  // gives 0 even if its family is stored.
  return lettre >= 1 && lettre <= nombreLettres_ ? raisonsLettres_ & FamilleLettre(lettre) : 0;
}

TRaisons TBandeDiagnostic::RaisonsLettreAssouplies(int lettre) const {
  return lettre >= 1 && lettre <= nombreLettres_
             ? raisonsLettresAssouplies_ & FamilleLettre(lettre)
             : 0;
}

TRaisons TBandeDiagnostic::RaisonsDemiRessource(int demi) const {
  return demi == 0 || demi == 1 ? demisRessource_[demi] : 0;
}

TRaisons TBandeDiagnostic::RaisonsDemiMatiere(int demi) const {
  return demi == 0 || demi == 1 ? demisMatiere_[demi] : 0;
}

std::vector<std::pair<int, int>> TBandeDiagnostic::PartsBarre(int largeur, int n) {
  std::vector<std::pair<int, int>> r;
  if (n <= 0) return r;
  // Equal parts with inclusive ends, and the remainder of the division is left uncovered: width 31
  // for 4 parts gives 0-6, 7-13, 14-20 and 21-27, leaving the last 3 pixels.
  const int w = largeur / n;
  for (int i = 0; i < n; ++i) r.emplace_back(i * w, (i + 1) * w - 1);
  return r;
}

void Initialiser() { Traduction::AjouterTextes(TextesLegende); }

namespace {
// Red sits in the low byte and blue in the high one, so 0x00BFFF is full red with some green, an
// orange.
constexpr std::uint32_t Rouge = 0x0000FF, Orange = 0x00BFFF, Vert = 0x00C000;
}  // namespace

// The tests go from the gravest reason to the mildest and the first match decides: 44 with 2 is
// red. Reason 52 alone, or an empty set, gives 0, which is none of the three colours.
std::uint32_t CouleurRaisonsRessource(TRaisons r) {
  if (r & RaisonSeule(44)) return Rouge;
  if (r & WinGrill::PlageRaisons(29, 31)) return Orange;
  if (r & RaisonSeule(2)) return Vert;
  return 0;
}

// Looks only at the course's own reasons. Reasons 29 to 31 and 44, which DefinirRaisonsDemiMatiere
// also keeps, give 0 here; their colours come from CouleurRaisonsRessource.
std::uint32_t CouleurRaisonsMatiere(TRaisons r) {
  if (r & WinGrill::PlageRaisons(42, 43)) return Rouge;
  if (r & RaisonSeule(32)) return Orange;
  if (r & RaisonSeule(1)) return Vert;
  return 0;
}

}  // namespace zem::WinLegendeDiagnostic
