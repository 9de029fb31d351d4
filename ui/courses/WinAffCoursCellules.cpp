/*
 * Works out what the course list shows in each cell, and the boxes of a course's period strip,
 * without painting anything. For a cell, the current course's record is copied once, the facts
 * common to the columns (child, out of period, state colour) are derived from it, and one branch
 * chosen by the column name fills a TCellule. For the strip, SuitesPeriodesDuCours gives the
 * period runs of the course's calendar in week order, and CasesPeriodes turns them into
 * rectangles. The text functions read the course table's current record, so the caller must make
 * the course current before asking for a cell.
 */
#include "ui/courses/WinAffCoursCellules.h"

#include <algorithm>

#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/LiensPeriodes.h"
#include "model/courses/WinAffPeriodeCalendrier.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMatiere.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "ui/lists/WinAffMatiere.h"
#include "ui/lists/WinAffRessource.h"

namespace zem::WinAffCoursCellules {

namespace {

namespace C = WinCours;
namespace M = WinAffMatiere;

const Traduction::TTexte TextesWinAffCoursCellules[] = {
    {"FicCoursNonPlace", "Non placé"},
};

constexpr std::uint8_t GroupeConseils = 7;

// What a column's cell is grey by: N (not in consultation), H (the course
// out of the displayed period), A (always).
struct TRegles {
  // The flags add up: a column with N and H is grey for every course outside consultation, and in
  // consultation only for a course out of the displayed period.
  bool N = false, H = false, A = false;
};

bool Gris(const TRegles& r, const TContexte& x, bool hors) {
  return (r.N && !x.Consultation) || (r.H && hors) || r.A;
}

// The subject's colour, the default one without a subject.
std::uint32_t CouleurMatiere(std::uint32_t matiere) {
  TMatiere m{};
  if (matiere != 0 && WinMatiere::Unite().CopierArticle(matiere, &m))
    return static_cast<std::uint32_t>(m.CouleurMatiere);
  // Reached for subject 0 and also when the subject's record cannot be copied, so a caller always
  // has a colour to paint.
  return static_cast<std::uint32_t>(WinMatiere::CouleurParDefaut);
}

}  // namespace

std::string TexteSallesCours(const TypeDomaineHebdomadaire& semaines) {
  std::string texte;
  // The label context takes a pointer to these flags, but their value is not used here; only the
  // text is returned. With no current course the walk is skipped and the text stays empty.
  std::uint8_t genres = 0;
  WinAffRessource::TContexteLibelles c{semaines, &genres, &texte, nullptr};
  if (C::Unite().NumeroCourant() != 0)
    WinRelationCoursRessource::ParcourirRessourcesDeGenreCoursCourant(
        WinRelationCoursRessource::Salle, &WinAffRessource::ActionAjouterLibelle, &c, false, false,
        false, semaines);
  return texte;
}

std::uint32_t CouleurEtat(std::uint8_t etat) {
  switch (etat) {
    case C::EnEchec:
      return Rouge;
    case C::NonPlace:
      return Bleu;
    default:
      return Noir;
  }
}

TCellule CelluleCoursCourant(std::string_view col, const TContexte& x) {
  TCellule c;
  auto& u = C::Unite();
  const std::uint32_t numero = u.NumeroCourant();
  TCours k{};
  // Without a current course, or when its record cannot be copied, the caller gets the default
  // cell: no text, no grey, black.
  if (numero == 0 || !u.CopierArticle(numero, &k)) return c;
  TGardePosition garde(u);
  const bool fils = k.Parente == C::CoursFils;
  const bool filsHorsConseils = fils && x.GroupeDeTravail != GroupeConseils;
  // Period 0 is the whole year, in which no course counts as out of the period; the course is only
  // tested for a real period.
  const bool hors = WinDomaine::PeriodeSelectionnee != 0 && C::CoursHorsPeriodeSelectionnee();
  c.Couleur = CouleurEtat(k.Etat);
  // The common rules: a grey rule, italic (and indented) for a child.
  const auto regles = [&](TRegles r) { c.Gris = Gris(r, x, hors); };
  // These two helpers assign the font flags and do not add to them, so a call replaces what the
  // branch set before. This one leaves the councils' children upright; italiqueFils below marks
  // children in every work group.
  const auto italiqueConseils = [&](bool retrait) {
    c.Italique = filsHorsConseils;
    c.Retrait = retrait && filsHorsConseils;
  };
  const auto italiqueFils = [&](bool retrait) {
    c.Italique = fils;
    c.Retrait = retrait && fils;
  };
  const TypeDomaineHebdomadaire& w = x.Semaines;
  if (col == "ColCoursJourHeure") {
    regles({.N = true});
    // The place is tested before the state. A course that has a valid place but whose state is not
    // a placed one gets neither the words for an unplaced course nor a day and hour: both texts
    // stay empty.
    if (k.Place >= C::PlaceNonPlace()) {
      c.Texte = Traduction::Traduire("FicCoursNonPlace");
    } else if (C::EstPlace(k.Etat)) {
      c.Texte = M::TexteJourCours();
      c.TexteDroite = M::TexteHeureCours();
    }
    italiqueConseils(false);
  } else if (col == "ColCoursDuree") {
    // Duration has its own grey rule. Consultation lifts only the councils' condition; a closed
    // period, a course out of the period or the unplaced list greys the cell in consultation too.
    c.Gris = (!x.Consultation && x.GroupeDeTravail == GroupeConseils) || x.PeriodeCloturee ||
             hors || x.ListeNonPlaces;
    c.Texte = M::TexteDureeCours();
    c.Alignement = TCellule::Droite;
    italiqueConseils(false);
  } else if (col == "ColCoursPeriodes") {
    regles({.H = true});
    c.BandePeriodes = true;
  } else if (col == "ColCoursCalendrier") {
    regles({.A = true});
    TCalendrier cal{};
    if (k.Calendrier != 0 && WinCalendrier::Unite().CopierArticle(k.Calendrier, &cal))
      c.Texte = cal.Libelle.str();
    c.Alignement = TCellule::Centre;
  } else if (col == "ColCoursFractionnable") {
    c.Blanc = !x.Consultation;
    c.Image = k.Fractionnable ? TImage::CoursVariable : TImage::CoursFixe;
  } else if (col == "ColCoursFrequence") {
    c.Gris = x.ListeNonPlaces || x.PeriodeCloturee || hors;
    bool accord = false;
    c.Texte = C::TexteSemaineCoursCourant(accord);
    c.Souligne = accord;
    c.Alignement = TCellule::Centre;
    italiqueFils(false);
  } else if (col == "ColCoursNbPlacesPossibles") {
    regles({.N = true});
    c.Blanc = !c.Gris;
    // The number of possible places is shown only when no failure reason is recorded. Otherwise a
    // picture replaces it, red for reason 9 and green for the others, and in consultation the cell
    // stays blank.
    if (k.RaisonEchec == 0) {
      c.Texte = M::TexteNbPlacesPossiblesCours();
      c.Alignement = TCellule::Droite;
      italiqueFils(false);
    } else if (!x.Consultation) {
      c.Image = k.RaisonEchec == 9 ? TImage::IRouge : TImage::IVert;
    }
  } else if (col == "ColCoursEtat") {
    c.AvecFond = true;
    c.Fond = CouleurMatiere(k.Matiere);
    if (!filsHorsConseils) {
      static constexpr TImage Etats[] = {TImage::EtatEnEchec, TImage::VerrouRouge,
                                         TImage::VerrouVert, TImage::EtatPlace,
                                         TImage::EtatNonPlace};
      // The table above is indexed by the state's value, so its order must follow the state
      // numbers 0 to 4. A larger value falls back to the unplaced picture and never reads past the
      // table.
      c.Image = k.Etat < 5 ? Etats[k.Etat] : TImage::EtatNonPlace;
    }
  } else if (col == "ColCoursRepartition") {
    regles({.H = true});
    c.Texte = M::TexteRepartitionCours();
    if (k.Parente == C::CoursSimple && (k.InfosCours & 1) != 0) {
      c.ImageCoin = TImage::PointDExclamation;
    } else if (k.Parente == C::CoursPereDeFils) {
      c.ImageCoin = (k.InfosCours & 1) != 0 ? TImage::CoursPersoMalPrecise : TImage::CoursPerso;
    } else if (fils) {
      c.ImageCoin = TImage::CoursPersoFils;
      TCours pere{};
      // The anchor needs the father's record: a child whose father cannot be read gets none, nor
      // does one whose father has volatile children.
      c.Ancre = u.CopierArticle(k.CoursPere, &pere) && !pere.CoursFilsVolatiles;
    }
  } else if (col == "ColCoursCouleur") {
    regles({.H = true});
    c.Blanc = !c.Gris;
    c.AvecRectangle = true;
    c.CouleurRectangle = CouleurMatiere(k.Matiere);
    c.Marge = fils ? 5 : 0;
  } else if (col == "ColCoursProf") {
    regles({.N = true, .H = true});
    c.Texte = M::TexteProfesseursCours("", w);
    italiqueConseils(true);
  } else if (col == "ColCoursMatiere") {
    regles({.N = true, .H = true});
    c.Texte = M::TexteMatiereCours();
    italiqueConseils(true);
  } else if (col == "ColCoursClasse") {
    regles({.N = true, .H = true});
    std::uint8_t genres = 0;
    // The call also fills genres, so the font tests must come after it. Bits 2 and 8 can both be
    // set, which gives bold, underlined and italic together.
    c.Texte = M::TexteClassesCours(genres, "", w);
    if ((genres & 2) != 0) c.Gras = c.Souligne = true;
    if ((genres & 8) != 0) c.Gras = c.Italique = true;
    // Only sets the flags, unlike italiqueConseils, which would clear the italic that bit 8 has
    // just given to a course that is no child.
    if (filsHorsConseils) c.Italique = c.Retrait = true;
  } else if (col == "ColCoursEffectif") {
    regles({.N = true, .H = true});
    c.Texte = M::TexteEffectifCours(w);
    c.Alignement = TCellule::Droite;
    italiqueConseils(true);
  } else if (col == "ColCoursGroupeAGenerer") {
    regles({.N = true});
    c.Texte = M::TexteGroupeAGenererCours(w);
  } else if (col == "ColCoursSalle") {
    regles({.N = true});
    c.Texte = TexteSallesCours(w);
    italiqueFils(true);
  } else if (col == "ColCoursSite") {
    regles({.H = true});
    c.Texte = M::TexteSiteCours(w);
    italiqueFils(false);
  } else if (col == "ColCoursInterclasse") {
    regles({.H = true});
    c.Blanc = !c.Gris;
    if (k.AvecInterClasse) c.Image = TImage::CocheCroixRouge;
    c.Alignement = TCellule::Centre;
  } else if (col == "ColCoursDiscipline") {
    regles({.H = true});
    // Without a discipline the cell is left undrawn, unless it is grey: then the grey background
    // must still be painted.
    c.Vide = !c.Gris && k.Discipline == 0;
    if (k.Discipline != 0) c.Texte = M::TexteDisciplineCours(" ");
    italiqueFils(false);
  } else if (col == "ColCoursAlt") {
    regles({.H = true});
    // Below 2 the alternation is replaced by the number of weeks, in red over the state's colour
    // set at the top.
    if (k.Alternance < 2) {
      c.Couleur = Rouge;
      c.Texte = M::TexteNombreSemainesCours(w, true);
      c.Alignement = TCellule::Centre;
    } else {
      c.Texte = M::TexteAlternanceCours(0, true, w);
    }
    italiqueFils(false);
  } else if (col == "ColCoursMod") {
    regles({.H = true});
    c.Texte = M::TexteModaliteCours();
    if (C::EstCoEnseignementCoursCourant()) {
      if (!C::ModaliteAutoriseCoEnseignementCoursCourant()) c.Couleur = Rouge;
      c.ImageCoin = TImage::CoEnseignement;
    }
    italiqueFils(false);
  } else if (col == "ColCoursPond") {
    regles({.H = true});
    c.Texte = M::TextePonderationCours();
    c.Alignement = TCellule::Droite;
    italiqueFils(false);
  } else if (col == "ColCoursStatusExportTamrel") {
    c.Vide = true;
    // Status 2 always shows the same picture, so the anomalies are not worked out for it.
    const std::uint16_t anomalies = k.StatutExportTamrel == 2 ? 0 : C::AnomaliesCoursCourant();
    // The two masks together cover bits 0 to 9 except 0x10, which is judged apart because it
    // counts only for status 0. For example 0x410 is clean here, but its 0x10 gives the red
    // picture with a warning in status 0 and the plain one in status 1; 0x400 alone gives no
    // warning and sets Detail.
    const bool propre = (anomalies & (0x16D | 0x282)) == 0;
    const bool detail = propre && (anomalies & 0x10) == 0 && (anomalies & 0x3C00) != 0;
    switch (k.StatutExportTamrel) {
      case 0:
        if (!propre || (anomalies & 0x10) != 0) {
          c.Image = TImage::ExportServiceRouge;
          c.Avertissement = true;
        } else {
          c.Image = TImage::ExportService;
        }
        c.Detail = detail;
        break;
      case 1:
        c.Image = propre ? TImage::ExportCours : TImage::ExportCoursRouge;
        c.Avertissement = !propre;
        c.Detail = detail;
        break;
      default:
        c.Image = TImage::ExportPasExporte;
        break;
    }
  } else if (col == "ColLibelleCours") {
    regles({.H = true});
    c.Texte = M::TexteLibelleCours();
  } else if (col == "ColDateDerniereModifCours") {
    regles({.N = true, .H = true});
    c.Texte = M::TexteDateModificationCours();
  }
  return c;
}

// ---- The period strip

bool SuitesPeriodesDuCours(std::uint32_t cours, std::vector<TSuitePeriode>& suites) {
  // Cleared before the tests, so that a false result never leaves the runs of an earlier course in
  // the caller's vector.
  suites.clear();
  TCours k{};
  TCalendrier cal{};
  if (WinCalendrier::Unite().Vue().Nombre() == 0 || !C::Unite().CopierArticle(cours, &k) ||
      k.Calendrier == 0 || !WinCalendrier::Unite().CopierArticle(k.Calendrier, &cal) ||
      (cal.Rang != 1 && cal.Rang != 2))
    return false;
  TListePeriodes liste = nullptr;
  // The list is owned here: each entry's weeks, colour and closure are copied into suites before
  // the list is released.
  WinAffPeriodeCalendrier::CreerListePeriodes(liste);
  WinAffPeriodeCalendrier::ConstruireListePeriodes(cal.Rang, liste, WinAffPeriodeCalendrier::ModeSuites);
  WinAffPeriodeCalendrier::ParcourirListePeriodes(liste, [&](const TEntreePeriode& e) {
    suites.push_back({e.Semaines, e.Couleur, e.EstCloturee});
    return false;
  });
  WinAffPeriodeCalendrier::LibererListePeriodes(liste);
  // In the order of their weeks.
  const auto premiere = [](const TypeDomaineHebdomadaire& s) {
    for (int n = 1; n <= 52; ++n)
      if (s.Contient(n)) return n;
    // A run without any week sorts after all the others, since real weeks stop at 52.
    return 53;
  };
  // Runs that start in the same week keep the order in which the list gave them.
  std::stable_sort(suites.begin(), suites.end(), [&](const TSuitePeriode& a, const TSuitePeriode& b) {
    return premiere(a.Semaines) < premiere(b.Semaines);
  });
  return true;
}

std::vector<TCase> CasesPeriodes(std::uint32_t cours, int gauche, int haut, int droite, int bas,
                                 bool avecAffichage, bool avecClotures,
                                 const TypeDomaineHebdomadaire& affichage,
                                 const TypeDomaineHebdomadaire* semaines) {
  std::vector<TCase> cases;
  std::vector<TSuitePeriode> entrees;
  if (!SuitesPeriodesDuCours(cours, entrees)) return cases;
  TCours k{};
  C::Unite().CopierArticle(cours, &k);
  // A calendar that yields no run still gets one box over the whole year, in the whole-year
  // period's colour if that period exists, else white. This also keeps n at 1 or more for the
  // divisions below.
  if (entrees.empty()) {
    const std::uint32_t annee = WinPeriode::NumeroPeriodeAnneeComplete();
    TPeriode p{};
    if (annee != 0 && WinPeriode::Unite().CopierArticle(annee, &p))
      entrees.push_back({TypeDomaineHebdomadaire::Intervalle(1, 52), p.Couleur, p.EstCloturee});
    else
      entrees.push_back({TypeDomaineHebdomadaire::Intervalle(1, 52), Blanc, false});
  }
  const int n = static_cast<int>(entrees.size());
  const int largeur = droite - gauche;
  const int marge = avecAffichage ? 1 : 0;
  // Whole division: the pixels left over stay empty on the right. With a width of 100, three runs
  // and the margin, l is 33 and the boxes span 1 to 33, 34 to 66 and 67 to 99 from the left edge;
  // the right bound is excluded, which leaves one pixel between neighbours.
  const int l = (largeur - marge) / n;
  for (int i = 0; i < n; ++i) {
    const TSuitePeriode& e = entrees[static_cast<std::size_t>(i)];
    TCase b;
    // An empty intersection means the period does not concern the course; its box is still made,
    // in white, so that the later boxes keep their position.
    const bool rencontre = !(e.Semaines * (semaines ? *semaines : k.DomainePotentiel)).Vide();
    b.Couleur = rencontre ? e.Couleur : Blanc;
    if (avecAffichage) {
      b.Gauche = gauche + 1 + l * i;
      b.Droite = std::min(b.Gauche + l - 1, droite - 1);
      b.Haut = haut + 1;
      b.Bas = bas - 1;
      b.Relief = rencontre && b.Couleur != Blanc && !(e.Semaines * affichage).Vide();
    } else {
      b.Gauche = gauche + l * i;
      b.Droite = gauche + l * (i + 1);
      b.Haut = haut;
      b.Bas = bas;
    }
    // White stands for a period that is not met, so a met period whose own colour is white gets
    // neither hatching nor a raised frame.
    if (avecClotures && e.Cloturee && b.Couleur != Blanc) {
      // The hatching has its own step, slightly narrower than the boxes. For a width of 100 and
      // three runs lh is 32, and the hatched parts span 3 to 32, 35 to 64 and 67 to 96.
      const int lh = (largeur - 3) / n;
      b.Hachure = true;
      b.HGauche = gauche + 3 + lh * i;
      b.HDroite = gauche + lh * (i + 1);
      b.HHaut = haut + 3;
      b.HBas = bas - 3;
    }
    cases.push_back(b);
  }
  return cases;
}

int LargeurBandePeriodes(int disponible, int maximum, int marge, int largeurCase) {
  // With 100 available, a margin of 1 and boxes of 12, 8 boxes fit and the strip is 97 wide. With
  // 40 only 3 fit, but the minimum of 5 gives 61, more than is available, unless the maximum cuts
  // it. A box width of 0 skips the division and leaves the margin alone.
  const int cases = largeurCase == 0 ? 0 : (disponible - marge) / largeurCase;
  return std::min(maximum, marge + largeurCase * std::max(cases, 5));
}

void Initialiser() { Traduction::AjouterTextes(TextesWinAffCoursCellules); }

}  // namespace zem::WinAffCoursCellules
