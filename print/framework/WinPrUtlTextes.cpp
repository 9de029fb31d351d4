/*
 * Measures the contents of a timetable block, writes them in its rectangle, and builds the
 * numbered list for those that do not fit. Measuring comes first: it tries one item a line, then
 * flowing text, then gives reference numbers, and returns the vertical offset the writers take.
 * Both halves work on the current record of TableContenusBlocs and on the shared HauteurTexte,
 * which measuring may shrink for the whole block. The writers repeat the line-breaking rules of
 * the measures, so a change to one has to be made in the other. The list is read from
 * TableLignesCours, not from the block's own records.
 */
#include "print/framework/WinPrUtlTextes.h"

#include <algorithm>

#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinAlternance.h"
#include "model/relations/WinLibelleCours.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinSite.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinRessource.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrUtlBlocs.h"
#include "print/framework/WinPrUtlContenus.h"
#include "print/framework/WinPrUtlTitres.h"
#include "print/framework/vclprint.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "store/Xi.h"

namespace zem::WinPrUtl {

namespace {

// The word for fortnight entries (Semaine 3) in the list; InitialiserTextes registers it, so it
// has to run before LignesListeRenvois translates the key.
const Traduction::TTexte TextesRenvois[] = {
    {"WinPrutlSemaineQ", "Quinzaine"},
};

TZemCanvasDestination& DestinationTextes() { return ZemCanvasDestination(); }
QFont& Police() { return ZemPrinter().GetCanvas().Font; }
// Sets both attributes at once, so Style(false) is the way back to plain text after bold or
// italic.
void Style(bool gras, bool italique = false) {
  Police().setBold(gras);
  Police().setItalic(italique);
}
// The width depends on the font height and style set at the moment of the call, so both have to be
// set before measuring.
std::int32_t Largeur(const std::string& texte) { return DestinationTextes().TextWidth(texte); }

// The text cut at its end until it is no wider than the width.
void CouperALaLargeur(std::string& texte, std::int32_t largeur) {
  while (!texte.empty() && Largeur(texte) > largeur) texte.pop_back();
}

// The start time of a place of the day (at most 20 characters).
std::string DebutDePlace(std::int32_t place) {
  // A place past the table gives an empty text. This happens for an end time when the block stops
  // after the last place described.
  const auto& h = WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)].Horaires1;
  if (place < 0 || static_cast<std::size_t>(place) >= h.size()) return {};
  return h[static_cast<std::size_t>(place)].Heure.str().substr(0, 20);
}

// The items a content writes, as the layouts take them.
struct TElements {
  std::string Matiere;   // the subject line (empty: none)
  // Whether the one-item layout gives the subject a line. It stays true for a shown subject whose
  // code is empty, and that line is then counted and written blank.
  bool MatiereCompte = true;
  std::vector<std::pair<std::uint8_t, std::string>> Noms;  // the main name first
  std::vector<std::string> Autres;  // site, label, weighting, alternation
};

// A genre beyond GenreSalle, a unit that is not open or a resource that is not found gives an
// empty name.
std::string NomActualise(std::uint8_t genre, std::uint32_t ressource) {
  TUniteTable* u = genre <= GenreSalle ? WinRessource::UniteRessource(static_cast<TGenreRessource>(genre))
                                       : nullptr;
  std::string nom;
  if (!u || !u->Handle()) return nom;
  TGardePosition garde(*u);
  if (u->AllerA(ressource)) NomRessourceImprimeActualise(genre, nom);
  return nom;
}

// The content passed must also be the current record, because MatiereAffichee reads the current
// one and not the parameter. With one item a line, parts are left out while a pupil's timetable is
// printed (EleveImprime above 0).
TElements Elements(const TContenuBloc& c, bool uneLigneParElement) {
  TElements e;
  const std::uint32_t matiere = MasquerMatiere ? 0 : MatiereAffichee();
  // Three occurrences give "[3]", added after the subject code, or standing alone as the subject
  // line when subjects are hidden.
  const std::string occurrences =
      c.Occurrences != 0 ? "[" + std::to_string(c.Occurrences) + "]" : std::string();
  if (!MasquerMatiere) {
    e.Matiere = WinMatiere::Unite().Handle() && matiere != 0
                    ? WinMatiere::Unite().Valeur(matiere, &TMatiere::Code)
                    : std::string();
    if (!occurrences.empty()) e.Matiere += " " + occurrences;
  } else {
    e.Matiere = occurrences;
    e.MatiereCompte = !occurrences.empty();
  }
  // Only the count is cleared: the text stays in Matiere, so the flowing layout still writes it.
  if (SeulementRessourcePrincipale) e.MatiereCompte = false;
  if (c.AfficherPrincipale) {
    const std::string principal =
        !c.Texte.str().empty() ? c.Texte.str() : NomActualise(c.GenrePrincipal, c.RessourcePrincipale);
    if (!principal.empty()) e.Noms.emplace_back(c.GenrePrincipal, principal);
  }
  const std::uint32_t cours = TableBlocsJour ? TableBlocsJour->Cours : 0;
  for (std::uint8_t g = 0; g < 5; ++g) {
    if (g == GenrePartie && uneLigneParElement && EleveImprime > 0) continue;
    for (std::uint32_t i = 1; i <= c.Autres[g].Nombre; ++i) {
      std::string nom = NomActualise(g, c.Autres[g].Valeur(i));
      if (g == GenreProfesseur && AvecNomsDeGroupe)
        NomGroupeDuLien(cours, c.Autres[g].Valeur(i), nom, c.Texte.str());
      e.Noms.emplace_back(g, nom);
    }
  }
  if (c.Site != 0 && WinSite::Unite().Handle())
    e.Autres.push_back(WinSite::Unite().Valeur(c.Site, &TSite::Nom));
  if (c.Libelle != 0 && WinLibelleCours::Unite().Handle())
    e.Autres.push_back(WinLibelleCours::Unite().Valeur(c.Libelle, &TLibelleCours::Libelle));
  if (c.Ponderation != 0) {
    // A neutral weighting takes no line: with durations in hours and minutes, 60 is skipped while
    // 90 is written.
    const std::int32_t v = WinPonderation::ValeurPonderation(c.Ponderation);
    if (v != ValeurPonderationNeutre()) e.Autres.push_back(WinPonderation::TexteValeurPonderation(v));
  }
  if (c.Alternance != 0 && WinAlternance::Unite().Handle())
    e.Autres.push_back(WinAlternance::Unite().Valeur(c.Alternance, &TAlternance::Code));
  return e;
}

// The contents in index 1 order, numbers first: the measures give
// references as they go.
std::vector<std::uint32_t> ContenusDansLOrdre() {
  std::vector<std::uint32_t> r;
  if (!TableContenusBlocs) return r;
  const std::uint32_t n = Xi::NombreArticles(TableContenusBlocs);
  // Ranks start at 1. The rank comes before the index here, the reverse of the order AllerAuRang
  // takes in LignesListeRenvois.
  for (std::uint32_t rang = 1; rang <= n; ++rang)
    r.push_back(Xi::NumeroAuRang(TableContenusBlocs, rang, 1));
  return r;
}

bool PlacesEnTravers() { return Disposition == 1 || Disposition == 3; }
// With no block of the day, the block is treated as taking place every week, so no room is kept
// for a week mark.
bool ToutesSemaines() { return !TableBlocsJour || TableBlocsJour->Alternance == 2; }

// The vertical offset that centres count lines in the height.
std::int32_t Centrage(std::int32_t hauteur, std::int32_t lignes, bool ligneDePlus) {
  // MesurerTexteBloc counts one line more per content than is written, and the H / 2 makes up for
  // it. With H 10, a height of 50 and one content counted as 3 lines, 20 is free and the offset is
  // 15; the 2 lines written end at 35, leaving 15 below. Blocks with a top line get a further H,
  // because HauteurDisponible took that line off the height.
  const std::int32_t H = HauteurTexte;
  const std::int32_t libre = hauteur - lignes * H;
  const bool simple = ToutesSemaines() && !BlocAvecLigneEnTete && !BlocAvecMarque;
  if (BlocAvecHoraire()) return ligneDePlus ? libre / 2 + H + H / 2 : H;
  if (ligneDePlus) return simple ? libre / 2 + H / 2 : libre / 2 + H + H / 2;
  return simple ? libre / 2 : H;
}

// The items of a content joined into flowing lines no wider than the
// width; each content ends a line.
struct TLigneFluide {
  std::string Matiere, Noms, Italique, Reste;
};
// Starts with one line even for an empty content, so each content takes at least one line in the
// count of MesurerTexteBlocCompact.
std::vector<TLigneFluide> LignesFluides(const TContenuBloc& c, std::int32_t largeur) {
  std::vector<TLigneFluide> lignes(1);
  const TElements e = Elements(c, false);
  std::string courante;
  const auto ajouter = [&](const std::string& item, bool italique) {
    const std::string essai = courante.empty() ? item : courante + " " + item;
    // Items are not split: one wider than the block still goes whole on a line.
    if (!courante.empty() && Largeur(essai) > largeur) {
      lignes.emplace_back();
      courante = item;
    } else {
      courante = essai;
    }
    TLigneFluide& l = lignes.back();
    const bool debut = l.Matiere.empty() && l.Noms.empty() && l.Italique.empty() && l.Reste.empty();
    // Plain items go before the italic part until the line has one, and after it from then on;
    // EcrirePartiesLigne writes the parts in that order.
    std::string& partie = italique ? l.Italique : (l.Italique.empty() ? l.Noms : l.Reste);
    partie += (debut ? "" : " ") + item;
  };
  // The separator counts in the width: "MATH" becomes "MATH," and the next item is measured after
  // it.
  if (!e.Matiere.empty()) {
    lignes.back().Matiere = e.Matiere + SeparateurApresMatiere(e.Matiere);
    courante = lignes.back().Matiere;
  }
  for (const auto& [genre, nom] : e.Noms) ajouter(nom, EstDansNomsSalles(nom));
  for (const std::string& a : e.Autres) ajouter(a, false);
  return lignes;
}

}  // namespace

bool BlocAvecHoraire() {
  if (!AvecHorairesBlocs || !TableBlocsJour || Xi::NumeroCourant(TableBlocsJour) == 0) return false;
  const TBlocJour& b = *TableBlocsJour;
  return b.DebutMarque || (b.FinMarquee && PlacesEnTravers());
}

bool EstDansNomsSalles(const std::string& Texte) {
  // An empty text is refused because a search for it would succeed in any string. The test below
  // is on substrings: "B1" is also found when the names hold only "B12".
  if (!TableContenusBlocs || Xi::NumeroCourant(TableContenusBlocs) == 0 || Texte.empty())
    return false;
  const TContenuBloc& c = *TableContenusBlocs;
  const std::string noms = GenreImprime == GenreSalle ? c.Classes.str() : c.Salles.str();
  return noms.find(Texte) != std::string::npos;
}

std::int32_t HauteurDisponible(std::int32_t y1, std::int32_t y2) {
  const std::int32_t H = HauteurTexte;
  // The time case is tested first, so a block with both a time and a top line does not lose a line
  // for each. With y1 100, y2 160 and H 10, 50 is left, or 40 when the day has a break and the
  // places do not run across. The floor of 1 keeps the height usable as a font limit.
  if (BlocAvecHoraire()) {
    const std::int32_t k = JourneeAvecCoupure() && !PlacesEnTravers() ? 2 : 1;
    return std::max(y2 - y1 - k * H, 1);
  }
  if (!ToutesSemaines() || BlocAvecLigneEnTete || BlocAvecMarque) return std::max(y2 - y1 - H, 1);
  return y2 - y1;
}

namespace {
// The group whose reference number was given last: a large group's blocks
// all share it.
std::int32_t DebutGroupeRenvoye = -1, LongueurGroupeRenvoye = -1, NumeroGroupeRenvoye = -1;
}  // namespace

void AttribuerRenvoi() {
  if (!TableContenusBlocs || Xi::NumeroCourant(TableContenusBlocs) == 0) return;
  const bool groupe = TableGroupesCours && Xi::NumeroCourant(TableGroupesCours) != 0;
  // Sixteen courses make a large group, fifteen do not. A large group's further blocks reuse its
  // number only while it is the last one given; Debut and Longueur identify the group.
  const bool nombreux = groupe && TableGroupesCours->Cours.Nombre > MaxCoursParRenvoi;
  // A large group takes one number of its own, whoever numbered before it:
  // taking the last number given would join another block's entry, or give
  // none at all.
  if (nombreux && NumeroGroupeRenvoye == NumeroRenvoi &&
      DebutGroupeRenvoye == TableGroupesCours->Debut &&
      LongueurGroupeRenvoye == TableGroupesCours->Longueur && NumeroRenvoi > 0) {
    // already numbered
  } else {
    ++NumeroRenvoi;
    if (nombreux) {
      DebutGroupeRenvoye = TableGroupesCours->Debut;
      LongueurGroupeRenvoye = TableGroupesCours->Longueur;
      NumeroGroupeRenvoye = NumeroRenvoi;
    }
  }
  // The loop moves the current record, and callers go on using it, so its number is kept and the
  // position restored at the end. Contents before it in index 1 order keep number 0 and are still
  // written as text.
  const std::uint32_t depuis = Xi::NumeroCourant(TableContenusBlocs);
  bool atteint = false;
  for (std::uint32_t numero : ContenusDansLOrdre()) {
    atteint = atteint || numero == depuis;
    if (!atteint) continue;
    Xi::AllerA(TableContenusBlocs, numero);
    TableContenusBlocs->NumeroRenvoi = static_cast<std::uint32_t>(NumeroRenvoi);
    if (nombreux) TableContenusBlocs->PlusieursCours = true;
    Xi::Modifier(TableContenusBlocs);
  }
  Xi::AllerA(TableContenusBlocs, depuis);
}

// The parameter hides the helper function of the same name, so widths cannot be measured directly
// in this body. Names that fitted before a failure leave HauteurTexte as they shrank it.
void MesurerNoms(std::int32_t Largeur, bool& Tient) {
  Tient = true;
  if (!TableContenusBlocs || Xi::NumeroCourant(TableContenusBlocs) == 0) return;
  const TElements e = Elements(*TableContenusBlocs, true);
  for (const auto& [genre, nom] : e.Noms)
    if (!ReduireHauteurTexte(Largeur, nom)) {
      Tient = false;
      return;
    }
}

void MesurerTexteBloc(std::int32_t x1, std::int32_t x2, std::int32_t y1, std::int32_t y2,
                      bool& ReduireEncore, bool& Tient, std::int32_t& Decalage) {
  // Tient true means one item a line. ReduireEncore true means measure again with a smaller font.
  // Both false means EcrireTexteBlocCompact is the writer, either because the flowing text fits or
  // because a reference was given; the early returns rely on these initial values.
  ReduireEncore = false;
  Tient = false;
  Decalage = 0;
  const std::int32_t W = x2 - x1;
  // Taken before the names shrink HauteurTexte, so any line reserved for a time or mark is counted
  // at the starting font height.
  const std::int32_t hauteur = HauteurDisponible(y1, y2);
  std::int32_t lignes = 0;
  for (std::uint32_t numero : ContenusDansLOrdre()) {
    Xi::AllerA(TableContenusBlocs, numero);
    const std::int32_t longueur = PlacesEnTravers() ? hauteur : W;
    // A short block is given up only once the font is at its minimum; above that, the measuring
    // goes on.
    if (longueur < TailleMinBloc && HauteurTexte <= HauteurTexteMin) {
      AttribuerRenvoi();
      return;
    }
    const TElements e = Elements(*TableContenusBlocs, true);
    // The subject is written in bold, which is wider, so it has to be measured in bold; the style
    // is reset before any return.
    Style(true);
    const bool matiere = ReduireHauteurTexte(W, e.Matiere);
    Style(false);
    if (!matiere) {
      AttribuerRenvoi();
      return;
    }
    if (e.MatiereCompte) ++lignes;
    if (!SeulementRessourcePrincipale) {
      bool noms = true;
      MesurerNoms(W, noms);
      if (!noms) {
        AttribuerRenvoi();
        return;
      }
    }
    // Names of one genre share a line while it stays narrower than the block.
    std::int32_t genre = -1;
    // One teacher followed by classes 6A and 6B takes two lines, the second being "6A 6B" if it is
    // narrower than W. EcrireTexteBloc joins names by the same strict comparison; if the two
    // differed, the count would no longer match what is written.
    std::string ligne;
    for (const auto& [g, nom] : e.Noms) {
      const std::string essai = ligne + (ligne.empty() ? "" : " ") + nom;
      if (g == genre && Largeur(essai) < W) {
        ligne = essai;
        continue;
      }
      ++lignes;
      genre = g;
      ligne = nom;
    }
    // The 1 is a spare line for each content: a subject, a teacher line, a class line and a site
    // count as 5 while 4 are written.
    lignes += static_cast<std::int32_t>(e.Autres.size()) + 1;
  }
  // Tient is still false here, so the caller learns that the one-item layout failed and takes the
  // offset of the flowing one.
  if (lignes * HauteurTexte > hauteur) {
    MesurerTexteBlocCompact(x1, x2, y1, y2, ReduireEncore, Decalage);
    return;
  }
  Tient = true;
  Decalage = Centrage(hauteur, lignes, hauteur - lignes * HauteurTexte >= HauteurTexte);
}

void MesurerTexteBlocCompact(std::int32_t x1, std::int32_t x2, std::int32_t y1, std::int32_t y2,
                             bool& ReduireEncore, std::int32_t& Decalage) {
  ReduireEncore = false;
  Decalage = 0;
  const std::int32_t W = x2 - x1;
  const std::int32_t hauteur = HauteurDisponible(y1, y2);
  std::int32_t lignes = 0;
  const std::vector<std::uint32_t> ordre = ContenusDansLOrdre();
  for (std::uint32_t numero : ordre) {
    Xi::AllerA(TableContenusBlocs, numero);
    lignes += static_cast<std::int32_t>(LignesFluides(*TableContenusBlocs, W).size());
  }
  if (lignes * HauteurTexte > hauteur) {
    // The font is not changed here: the caller has to lower HauteurTexte and measure again. At the
    // minimum height no retry is asked for, which ends the cycle.
    if (HauteurTexte > HauteurTexteMin) {
      ReduireEncore = true;
      return;
    }
    // AttribuerRenvoi works from the current record onwards, and the loop above left the last one
    // current; going back to the first gives the whole block the number.
    if (!ordre.empty()) {
      Xi::AllerA(TableContenusBlocs, ordre.front());
      AttribuerRenvoi();
    }
    return;
  }
  // With H 10, a height of 60 and 3 lines, 30 is free: the offset is 15 for a plain block and 25
  // under a top line. When less than one line is free, only the top line is skipped.
  const std::int32_t libre = hauteur - lignes * HauteurTexte;
  Decalage = ToutesSemaines() && !BlocAvecLigneEnTete && !BlocAvecMarque ? libre / 2
             : libre >= HauteurTexte                                     ? libre / 2 + HauteurTexte
                                                                          : HauteurTexte;
}

void EcrireLigneBloc(std::string Texte, bool& Premiere, std::int32_t x1, std::int32_t x2,
                     std::int32_t y1, std::int32_t y2, std::int32_t& Ligne, std::int32_t Decalage) {
  const std::int32_t H = HauteurTexte;
  // The font is limited and the style set before the text is cut, since both change its width. The
  // height H is restored at the end because the next line's position and the other routines count
  // on it.
  LimiterPoliceALaHauteur(Texte, HauteurDisponible(y1, y2));
  Style(Premiere, !Premiere && EstDansNomsSalles(Texte));
  CouperALaLargeur(Texte, x2 - x1);
  const std::int32_t x = x1 + std::max((x2 - x1 - Largeur(Texte)) / 2, 0);
  // With H 16, an offset of 8 and two lines already written, the text starts at y1 + 8 + 2 + 32,
  // that is y1 + 42.
  EcrireTexte(x, y1 + Decalage + H / 8 + Ligne * H, Texte);
  ++Ligne;
  Premiere = false;
  Style(false);
  DefinirHauteurPolice(H);
}

void EcrireTexteBloc(std::int32_t x1, std::int32_t x2, std::int32_t y1, std::int32_t y2,
                     std::int32_t& Ligne, std::int32_t Decalage) {
  // Ligne is not reset between contents, so they follow one another down the block from the value
  // the caller gave.
  for (std::uint32_t numero : ContenusDansLOrdre()) {
    Xi::AllerA(TableContenusBlocs, numero);
    const TElements e = Elements(*TableContenusBlocs, true);
    bool premiere = true;
    if (e.MatiereCompte) EcrireLigneBloc(e.Matiere, premiere, x1, x2, y1, y2, Ligne, Decalage);
    // Cleared even when no subject was written, so a name is not set in bold in its place.
    premiere = false;
    std::int32_t genre = -1;
    std::string ligne;
    for (const auto& [g, nom] : e.Noms) {
      const std::string essai = ligne + (ligne.empty() ? "" : " ") + nom;
      if (g == genre && Largeur(essai) < x2 - x1) {
        ligne = essai;
        continue;
      }
      if (!ligne.empty()) EcrireLigneBloc(ligne, premiere, x1, x2, y1, y2, Ligne, Decalage);
      genre = g;
      ligne = nom;
    }
    if (!ligne.empty()) EcrireLigneBloc(ligne, premiere, x1, x2, y1, y2, Ligne, Decalage);
    for (const std::string& a : e.Autres) EcrireLigneBloc(a, premiere, x1, x2, y1, y2, Ligne, Decalage);
  }
}

void EcrirePartiesLigne(const std::string& Matiere, const std::string& Noms,
                        const std::string& Italique, const std::string& Reste, std::int32_t x1,
                        std::int32_t x2, std::int32_t y, std::int32_t& Ligne) {
  Style(true);
  // Each part is measured in the style it is written in before x moves on; taking the bold
  // subject's width in plain style would make the names overlap it.
  const std::int32_t lm = Largeur(Matiere);
  Style(false);
  const std::string blanc = " ";
  const std::int32_t total = lm + Largeur(Noms) + Largeur(Italique) + Largeur(Reste) +
                             (Italique.empty() ? 0 : Largeur(blanc));
  std::int32_t x = x1 + std::max((x2 - x1 - total) / 2, 0);
  Style(true);
  if (!Matiere.empty()) EcrireTexte(x, y, Matiere);
  x += lm;
  Style(false);
  if (!Noms.empty()) EcrireTexte(x, y, Noms);
  x += Largeur(Noms);
  if (!Italique.empty()) {
    Style(false, true);
    EcrireTexte(x, y, blanc + Italique);
    x += Largeur(blanc + Italique);
    Style(false);
  }
  if (!Reste.empty()) EcrireTexte(x, y, Reste);
  ++Ligne;
}

void EcrireTexteBlocCompact(std::int32_t x1, std::int32_t x2, std::int32_t y1, std::int32_t y2,
                            std::int32_t& Ligne, std::int32_t Decalage) {
  const std::int32_t H = HauteurTexte;
  std::uint32_t renvoi = 0;
  for (std::uint32_t numero : ContenusDansLOrdre()) {
    Xi::AllerA(TableContenusBlocs, numero);
    // Numbered contents are not written. AttribuerRenvoi gives one number to all it marks in a
    // block, so the last one seen is enough for a single mark after the loop. In the call below, y
    // is computed from Ligne before EcrirePartiesLigne advances it.
    if (TableContenusBlocs->NumeroRenvoi != 0) {
      renvoi = TableContenusBlocs->NumeroRenvoi;
      continue;
    }
    for (const TLigneFluide& l : LignesFluides(*TableContenusBlocs, x2 - x1))
      EcrirePartiesLigne(l.Matiere, l.Noms, l.Italique, l.Reste, x1, x2,
                         y1 + Decalage + H / 8 + Ligne * H, Ligne);
  }
  if (renvoi == 0 || SansEtiquettes) return;
  // The number is shown, as "(4)", only when the list is printed, the print type is not 3 and
  // NombreX * NombreY is at most 1; otherwise the mark is "...".
  const bool plusieurs = NombreX * NombreY > 1 || TypeImpression == 3 || !AvecListeRenvois;
  EcrireRenvoi(plusieurs ? "..." : "(" + std::to_string(renvoi) + ")", x1, x2, y1, y2, Ligne,
               Decalage);
}

void EcrireMarqueDansBloc(const std::string& Marque, std::int32_t x1, std::int32_t x2,
                          std::int32_t c, std::int32_t y2, bool Moitie) {
  const std::int32_t H = HauteurTexte;
  // Bold is set first because the height test, the font limit and the width all depend on it. The
  // limit falls back to 1 when no height is left below c, so it is not zero or negative.
  Style(true);
  if (c + DestinationTextes().TextHeight(Marque) >= y2)
    LimiterPoliceALaHauteur(Marque, c + 1 >= y2 ? 1 : (Moitie ? (y2 - c) / 2 : y2 - c));
  const std::int32_t largeur = Largeur(Marque), hauteur = DestinationTextes().TextHeight(Marque);
  const std::int32_t xc = x2 >= x1 + largeur ? x1 + (x2 - x1 - largeur) / 2 : x1;
  // With c 20, y2 60 and a mark 10 high, y is 60 - 25 = 35, leaving 15 above and below. A mark
  // that does not fit strictly above y2 goes on the bottom line, to the right with a margin of H
  // if the width allows.
  if (c + hauteur < y2)
    EcrireTexte(xc, y2 - (y2 + hauteur - c) / 2, Marque);
  else
    EcrireTexte(x2 >= largeur + H ? x2 - largeur - H : x1, y2 - hauteur, Marque);
  RenvoiDessine = true;
  DefinirHauteurPolice(H);
  Style(false);
}

void EcrireRenvoi(const std::string& Marque, std::int32_t x1, std::int32_t x2, std::int32_t y1,
                  std::int32_t y2, std::int32_t& Ligne, std::int32_t Decalage) {
  // The mark is placed in what remains below the lines already written; Ligne itself is not
  // advanced.
  EcrireMarqueDansBloc(Marque, x1, x2, y1 + Decalage + Ligne * HauteurTexte, y2, true);
}

std::string SeparateurApresMatiere(const std::string& Matiere) {
  if (Matiere.find(',') == std::string::npos) return ",";
  for (const char* s : {"-", "_", "|", "/", "\\", "&"})
    if (Matiere.find(s) == std::string::npos) return s;
  return "&";
}

std::vector<std::string> LignesListeRenvois() {
  std::vector<std::string> lignes;
  if (!TableLignesCours) return lignes;
  const TypeInfosBase& base = WinPreference::InfosBaseCourante();
  // At least 1, because the start place is taken modulo this value.
  const std::int32_t P = std::max(PlacesDuJour(), 1);
  // Numbers start at 1, so the first entry differs from 0 and shows its number.
  std::uint32_t precedent = 0;
  const std::uint32_t n = Xi::NombreArticles(TableLignesCours);
  for (std::uint32_t rang = 1; rang <= n; ++rang) {
    if (!Xi::AllerAuRang(TableLignesCours, 1, rang)) continue;
    const TContenuBloc l = *TableLignesCours;
    std::string ligne;
    // "(4)  : " and "(12) : " are both 7 characters long. Further entries of the same number start
    // with exactly 9 blanks, which EcrireListeRenvois looks for and strips; the two places have to
    // change together.
    if (l.NumeroRenvoi != precedent)
      ligne = "(" + std::to_string(l.NumeroRenvoi) + (l.NumeroRenvoi < 10 ? ")  : " : ") : ");
    else
      ligne = std::string(9, ' ');
    precedent = l.NumeroRenvoi;
    if (l.Semaine == 0) ligne += " (" + base.NomSemaineA.str() + ") ";
    else if (l.Semaine == 1) ligne += " (" + base.NomSemaineB.str() + ") ";
    else if (l.Semaine == 3) ligne += " (" + Traduction::Traduire("WinPrutlSemaineQ") + ") ";
    if (l.PlusieursCours) {
      // With 10 places a day, a block at place 23 of length 2 gives places 3 and 5: the end shown
      // is the start time of the place that follows the block.
      const std::int32_t debut = l.Debut % P, fin = debut + l.Longueur;
      ligne += DebutDePlace(debut) + "-" + DebutDePlace(fin);
    }
    std::string texte;
    if (l.Matiere != 0 && WinMatiere::Unite().Handle())
      texte += " " + WinMatiere::Unite().Valeur(l.Matiere, &TMatiere::Libelle);
    if (l.Occurrences != 0) texte += " [" + std::to_string(l.Occurrences) + "]";
    // A room's timetable writes both the text and the main name, even when the main name is hidden
    // in the block; otherwise the text replaces the name.
    if (l.AfficherPrincipale || GenreImprime == GenreSalle) {
      if (!l.Texte.str().empty()) texte += " " + l.Texte.str();
      if ((l.Texte.str().empty() || GenreImprime == GenreSalle) && l.RessourcePrincipale != 0)
        texte += " " + NomActualise(l.GenrePrincipal, l.RessourcePrincipale);
    }
    for (std::uint8_t g = 0; g < 5; ++g)
      for (std::uint32_t i = 1; i <= l.Autres[g].Nombre; ++i)
        texte += " " + NomActualise(g, l.Autres[g].Valeur(i));
    if (l.Site != 0 && WinSite::Unite().Handle())
      texte += " " + WinSite::Unite().Valeur(l.Site, &TSite::Nom);
    if (l.Libelle != 0 && WinLibelleCours::Unite().Handle())
      texte += " " + WinLibelleCours::Unite().Valeur(l.Libelle, &TLibelleCours::Libelle);
    if (l.Ponderation != 0) {
      const std::int32_t v = WinPonderation::ValeurPonderation(l.Ponderation);
      if (v != ValeurPonderationNeutre()) texte += " " + WinPonderation::TexteValeurPonderation(v);
    }
    if (l.Alternance != 0 && WinAlternance::Unite().Handle())
      texte += " " + WinAlternance::Unite().Valeur(l.Alternance, &TAlternance::Code);
    lignes.push_back(ligne + texte + "; ");
  }
  return lignes;
}

std::int32_t HauteurListeRenvois() {
  std::int32_t plusPetite = HauteurTexte;
  for (const std::string& ligne : LignesListeRenvois()) {
    // Each line is tried again from HauteurTexte, and the smallest result serves the whole list so
    // that its lines have one height.
    std::int32_t h = HauteurTexte;
    DefinirHauteurPolice(h);
    // A line wider than the grid even at height 1 stops there: the writer
    // cuts it.
    while (Largeur(ligne) > DroiteGrille && h > 1) DefinirHauteurPolice(--h);
    plusPetite = std::min(plusPetite, h);
  }
  DefinirHauteurPolice(HauteurTexte);
  return std::max(plusPetite, 1);
}

void EcrireListeRenvois(std::int32_t Jour, std::int32_t& NumeroPage, bool DernierePage) {
  const std::vector<std::string> lignes = LignesListeRenvois();
  const std::int32_t hauteur = HauteurListeRenvois();
  // Leaves the font at HauteurTitre, so the list's height has to be set again after each call. The
  // first call is made even when the list is empty.
  const auto titre = [&] {
    Style(true);
    DefinirHauteurPolice(HauteurTitre);
    EcrireTitrePage(Jour, 0);
    Style(false);
  };
  titre();
  DefinirHauteurPolice(hauteur);
  std::int32_t y = HautGrille;
  // The entries of one number run on while they fit the grid's width.
  std::vector<std::string> ecrites;
  for (const std::string& l : lignes) {
    // The nine leading blanks tell a further entry of the same number. It is joined to the line
    // before if the result fits at the list's font height, otherwise it keeps its indent on a new
    // line.
    const bool suite = l.rfind(std::string(9, ' '), 0) == 0;
    if (suite && !ecrites.empty() && Largeur(ecrites.back() + l.substr(9)) <= DroiteGrille)
      ecrites.back() += l.substr(9);
    else
      ecrites.push_back(l);
  }
  for (std::size_t i = 0; i < ecrites.size(); ++i) {
    // Tested before writing, so an entry does not start where it would cross the grid's bottom.
    // The page is announced as the last only when it is opened for the final entry.
    if (y + hauteur > BasGrille) {
      PageSuivante(NumeroPage, DernierePage && i + 1 == ecrites.size());
      if (TypeImpression == 0) {
        EcrireEntetePage(NumeroPage);
        titre();
        DefinirHauteurPolice(hauteur);
      }
      y = HautGrille;
    }
    std::string texte = ecrites[i];
    CouperALaLargeur(texte, DroiteGrille);
    EcrireTexte(0, y, texte);
    y += hauteur;
  }
  DefinirHauteurPolice(HauteurTexte);
}

void RecommencerRenvois() {
  NumeroRenvoi = 0;
  // Without this, a large group numbered 1 in the previous timetable would match again as soon as
  // the new count reached 1, and its block would share another block's entry.
  DebutGroupeRenvoye = LongueurGroupeRenvoye = NumeroGroupeRenvoye = -1;
}

void InitialiserTextes() {
  Traduction::AjouterTextes(TextesRenvois);
  AvecHorairesBlocs = BlocAvecLigneEnTete = BlocAvecMarque = RenvoiDessine = false;
  TailleMinBloc = 0;
  // The counter NumeroRenvoi itself is not touched here; RecommencerRenvois resets it together
  // with these three.
  DebutGroupeRenvoye = LongueurGroupeRenvoye = NumeroGroupeRenvoye = -1;
}

}  // namespace zem::WinPrUtl
