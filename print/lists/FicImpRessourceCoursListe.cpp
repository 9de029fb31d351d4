/*
 * Prints the courses list, one row group per course, and registers the form under the course
 * list's print. ConstruireLignes must run first: it sorts the courses, then fills the rows and the
 * legend kept in the form. As the report advances, its OnLire callback moves the current row, and
 * DessinerCellule draws from that row column by column, handing legend rows to DessinerLegende.
 * The sort keys are not held here but in WinTri's shared state, and Disponible decides which
 * optional columns the base offers.
 */
#include "print/lists/FicImpRessourceCoursListe.h"

#include <algorithm>
#include <map>
#include <string>

#include <QImage>
#include <QRectF>

#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinParametreEtablissementSites.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/relations/WinSite.h"
#include "model/resources/WinCalendrier.h"
#include "print/framework/VclQrReport.h"
#include "print/plannings/WinImpression.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/controls/graphpan.h"
#include "ui/courses/WinAffCours.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinTri.h"

namespace zem {

namespace {

namespace RCoL = WinImpRessourceCoursListe;
using Traduction::Traduire;

// The keys are looked up as strings by MembreCours and DessinerCellule, so a key renamed here has
// to be renamed there too.
const Traduction::TTexte TextesImpCours[] = {
    {"FicImpRessourceCoursListeTitreFenetre", "Impression de la liste des cours"},
    {"FicImpRessourceCoursListeListeDesCours", "Liste des cours"},
    {"FicImpRessourceCoursListePeriodeDansLeTitre",
     "Ajouter le nom de la période sélectionnée au titre de page"},
    {"FicImpRessourceCoursListeVAbreviationDeVariable", "V"},
    {"FicImpRessourceCoursListeFAbreviationDeFixe", "F"},
};

// The catalogue's columns this print draws a cell of.
enum : std::uint8_t {
  // Numbering starts at 1 because 0 stands for "no such column" in the methods below. The values
  // are compared with what WinColon::IndiceColonneCours returns, so the order must stay that of
  // the catalogue: ColEtat is 7, ColCouleur 10, ColDateModif 25. A name inserted in the middle
  // would shift all those after it.
  ColDuree = 1, ColJourHeure, ColPeriodes, ColCalendrier, ColFractionnable, ColFrequence, ColEtat,
  ColNbPlaces, ColRepartition, ColCouleur, ColProf, ColMatiere, ColClasse, ColEffectif,
  ColGroupeAGenerer, ColSalle, ColSite, ColInterclasse, ColDiscipline, ColAlt, ColMod, ColPond,
  ColStatutExport, ColLibelle, ColDateModif, NombreColonnes
};

// Called in the constructor's initialiser list, before the form exists, hence a free function that
// needs nothing from the object.
TMembreListeColonne MembreCours() {
  TMembreListeColonne m;
  m.Nom = "FicheImpRessourceCoursListe";
  m.CleTitreFenetre = "FicImpRessourceCoursListeTitreFenetre";
  m.CleTitre = "FicImpRessourceCoursListeListeDesCours";
  m.CleOptionPeriode = "FicImpRessourceCoursListePeriodeDansLeTitre";
  m.Numero = RCoL::NumeroImpression;
  m.Groupe = RCoL::GroupeDonnees;
  m.Genre = RCoL::GenreImpression;
  m.IndisponiblesParNom = true;
  // A course is kept on one page: a page must hold a line.
  m.ParPages = true;
  // The two sorts are served by ColonneTri and ColonneTriSecondaire with their setters.
  m.NombreTris = 2;
  m.CleAucuneDonnee = "WinImpressionAucuneDonneeNaEteSaisie";
  return m;
}

// The number holds blue in its high byte and red in its low one, the reverse of the usual RGB
// notation: 0x0000FF is red.
QColor Couleur(std::uint32_t bgr) { return VersQColor(static_cast<TColor>(bgr)); }

// The main window's pictures, loaded once and never touched: a print draws
// copies of them.
const QImage& Image(const char* nom) {
  // Insertions in a std::map leave references to its other elements valid, so the reference
  // returned stays good while more pictures are loaded. A null picture is kept as well, so its
  // load is not tried again; DessinerMarque tests for it.
  static std::map<std::string, QImage> images;
  auto it = images.find(nom);
  if (it == images.end())
    it = images.emplace(nom, Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, nom)).first;
  return it->second;
}

// A picture of the main window in a square; in black and white, where the
// program has none, or for the marks drawn as letters (the export
// statuses, as the courses list draws them), the letter framed in the
// square in that colour.
void DessinerMarque(TQRVCLBande& b, TQRVCLReport* report, bool noirEtBlanc, const QRectF& carre,
                    const char* image, const char* lettre, const QColor& couleur) {
  // A null image name selects the letter directly. The name is tested before Image is called,
  // since Image builds a string from it, and the report is needed because it is what draws the
  // picture.
  if (image && !noirEtBlanc && report && !Image(image).isNull()) {
    report->DessinerImage(b, carre, QColor(), Image(image));
    return;
  }
  b.DefinirPolice(couleur, true, -2);
  b.EcrireTexte(carre, Qt::AlignCenter, lettre, false);
  b.TracerBordures(carre, Cotes::Tous, couleur);
}

// A line drawn under a text written in the rectangle with that alignment,
// in the colour of the text: the band's fonts have no underline of their own.
void Souligner(TQRVCLBande& b, const QRectF& r, Qt::Alignment format, const std::string& texte,
               const QColor& couleur) {
  // The width is measured in the band's current font, so the caller must set the font of the text
  // before calling. The margin is the width of an "i" on each side, and a text too long is
  // underlined no further than the rectangle less both margins: with a width of 100 and a margin
  // of 3, a text of 120 gets a line of 94.
  if (texte.empty()) return;
  const double marge = b.LargeurTexte("i");
  const double largeur = std::min(b.LargeurTexte(texte), r.width() - 2 * marge);
  if (largeur <= 0) return;
  double gauche = r.left() + marge;
  if (format & Qt::AlignRight)
    gauche = r.right() - marge - largeur;
  else if (format & Qt::AlignHCenter)
    gauche = r.center().x() - largeur / 2;
  const double h = b.HauteurLigne;
  // The line hangs from the middle of the first text line, even in a taller rectangle, and is held
  // inside that line. With a top of 0, a line height of 20 and a font size of 10, y is 10 + 2 = 12
  // and the underline lies at min(17, 19) = 17, 1 thick.
  const double y = r.top() + std::min(r.height(), h) / 2 + b.TaillePolice() * 0.2;
  b.RemplirFond(QRectF(gauche, std::min(y + h * 0.25, r.top() + h - 1), largeur, std::max(1.0, h / 20)),
                couleur);
}

}  // namespace

TFicheImpRessourceCoursListe::TFicheImpRessourceCoursListe(QWidget* parent)
    : TFicheImpListeColonne(MembreCours(), parent) {
  // The transfer panel is filled while the settings load: the columns the
  // base allows first.
  FicImpRessourceCoursListe::AdapterDisponibilite();
  // The object is now of this class, so virtual calls made from Installer reach the overrides
  // below; from the base's constructor they would not.
  Installer();
}

// Returns 0 for an unknown name and also for the state and colour columns, which have no cell. The
// state still shows on paper, as the colour of the texts.
std::uint8_t TFicheImpRessourceCoursListe::IndiceDessine(std::string_view nom) const {
  const std::uint8_t i = WinColon::IndiceColonneCours(nom);
  return i == ColEtat || i == ColCouleur ? 0 : i;
}
bool TFicheImpRessourceCoursListe::EstObligatoire(std::string_view nom) const {
  return nom == "ColCoursProf" || nom == "ColCoursMatiere";
}
// The state and the colour may be placed and sized; they take no room on paper.
bool TFicheImpRessourceCoursListe::EstColonne(std::string_view nom) const {
  return WinColon::IndiceColonneCours(nom) != 0;
}
// The colour flag is ignored: a column is on paper when it has a cell to draw and the base allows
// it at the time of the call.
bool TFicheImpRessourceCoursListe::PlaceeSurPapier(std::string_view nom, bool) const {
  const std::uint8_t i = IndiceDessine(nom);
  return i != 0 && FicImpRessourceCoursListe::Disponible(i);
}

// Element 0 holds the main key and element 1 the secondary one, read straight from the shared
// state so that a change made elsewhere is seen here.
std::uint8_t TFicheImpRessourceCoursListe::ColonneTri() const { return WinTri::Etat().ColonnesCours[0]; }
std::uint8_t TFicheImpRessourceCoursListe::ColonneTriSecondaire() const {
  return WinTri::Etat().ColonnesCours[1];
}
// The courses are sorted again when a print starts; the courses list, which
// shares the keys, at its next sort.
void TFicheImpRessourceCoursListe::DefinirColonneTri(std::uint8_t indice) {
  // A zero index or a base with no courses open leaves both the key and the pending sort as they
  // were.
  if (indice == 0 || !WinCours::Unite().Handle()) return;
  WinTri::Etat().ColonnesCours[0] = indice;
  // This replaces the pending value, whereas the secondary key adds its 4 to what is already
  // there: setting the main key and then the secondary one leaves 2 | 4 = 6. ConstruireLignes
  // passes that value to TrierCours.
  WinTri::Etat().CoursAFaire = 2;
}
void TFicheImpRessourceCoursListe::DefinirColonneTriSecondaire(std::uint8_t indice) {
  if (indice == 0 || !WinCours::Unite().Handle()) return;
  WinTri::Etat().ColonnesCours[1] = indice;
  WinTri::Etat().CoursAFaire = static_cast<std::uint8_t>(WinTri::Etat().CoursAFaire | 4);
}

// Choice 2 counts the selected courses and choice 1 the extracted ones, with child courses counted
// according to the display's setting; other values count the list of choice 0. With no courses
// open the answer is 0 before any list is asked for.
std::uint32_t TFicheImpRessourceCoursListe::Compter(std::uint8_t choix) const {
  if (!WinCours::Unite().Handle()) return 0;
  switch (choix) {
    case 2: return static_cast<std::uint32_t>(RCoL::Selectionnes().size());
    case 1: return WinCours::NombreCoursExtraitsDansDomaine(WinAffCours::CoursFilsAffiches);
    default: return static_cast<std::uint32_t>(RCoL::CoursDuChoix(0).size());
  }
}

int TFicheImpRessourceCoursListe::ConstruireLignes(TQRVCLReport& report, std::uint8_t choix) {
  noirEtBlanc_ = !report.Couleur;
  // Borrowed, not owned: DessinerCellule uses this pointer for the pictures, so the report has to
  // live as long as cells are drawn.
  report_ = &report;
  WinTri::TEtatTri& tri = WinTri::Etat();
  // The sort comes before the rows are built, so that they are made from the courses in the order
  // of the current keys.
  WinTri::TrierCours(tri.CoursAFaire, tri.ColonnesCours[0], tri.ColonnesCours[1], true, true, false);
  const RCoL::TColonnesImprimees colonnes = RCoL::ColonnesImprimees();
  // The legend is kept just when the periods column is printed. Otherwise the list is emptied,
  // which also drops the legend of an earlier print from the same form.
  legende_ = colonnes.Periodes ? RCoL::LignesLegende() : std::vector<RCoL::TLigneLegende>{};
  // A new object for each print, so a callback left in an earlier report still reads its own rows.
  impression_ = std::make_shared<TImpressionLignes<RCoL::TLigneImpCours>>();
  RCoL::ConstruireLignes(choix, static_cast<int>(report.LignesParPage), colonnes, impression_->Lignes);
  // The callback holds a shared pointer rather than the form, so the rows live as long as the
  // report may ask for them. It moves the same object that impression_ points to, which is how
  // DessinerCellule finds the current row.
  auto impression = impression_;
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) {
    impression->Lire(static_cast<int>(ligne));
  };
  // Counts printed lines, not courses: a course with several teachers takes several.
  return static_cast<int>(impression_->Lignes.Nombre());
}

// DessinerCellule comes here for each column of a legend row, but the drawing spans them all. The
// call for the first column does the work and the others return, with half a unit of tolerance for
// rounding of the coordinates.
void TFicheImpRessourceCoursListe::DessinerLegende(TQRVCLBande& b, const RCoL::TLigneImpCours& l,
                                                   const QRectF& r) {
  // Across every column, from the first one.
  if (b.RecupereNombreColonnes() == 0 || r.left() > b.RectColonnes(r, 1, 1).left() + 0.5) return;
  // For a legend row, Genre is its rank counted from 1, so Genre 1 reads legende_[0]; a rank past
  // the end draws nothing.
  if (l.Genre < 1 || static_cast<std::size_t>(l.Genre) > legende_.size()) return;
  const RCoL::TLigneLegende& ligne = legende_[static_cast<std::size_t>(l.Genre - 1)];
  const QRectF tout = b.RectColonnes(r, 1, b.RecupereNombreColonnes());
  // Seven places to a line, each with a box a fifth as wide, then the name. On a width of 700 a
  // place is 100: the box runs from 2 to 22 and the name from 24 to 100.
  const double case_ = tout.width() / 7, h = r.height();
  const std::uint32_t annee = WinPeriode::NumeroPeriodeAnneeComplete();
  for (std::size_t j = 0; j < ligne.Periodes.size(); ++j) {
    const TPeriode* p = WinPeriode::Unite().Vue().Si(ligne.Periodes[j]);
    // A period no longer found leaves its place blank; the following ones don't move up, as the
    // position comes from j.
    if (!p) continue;
    const double gauche = tout.left() + static_cast<double>(j) * case_;
    const QRectF boite(gauche + 2, r.top() + h / 6, case_ / 5, h - 2 * (h / 6));
    // With no colours to tell the periods apart, the abbreviation in a framed box is what links
    // the legend to the boxes of the courses.
    if (noirEtBlanc_) {
      b.RemplirFond(boite, Qt::white);
      b.DefinirPolice(Qt::black, false, -2);
      b.EcrireTexte(boite, Qt::AlignCenter, p->Abreviation.str(), false);
      b.TracerBordures(boite, Cotes::Tous);
    } else {
      b.RemplirFond(boite, Couleur(p->Couleur));
    }
    std::string nom = ligne.Periodes[j] == annee ? Traduire("WinPeriodeAnneeComplete") : p->Libelle.str();
    b.DefinirPolice(Qt::black, false);
    b.EcrireTexte(QRectF(boite.right() + 2, r.top(), gauche + case_ - boite.right() - 2, h),
                  Qt::AlignLeft | Qt::AlignVCenter, nom);
  }
}

void TFicheImpRessourceCoursListe::DessinerCellule(TQRVCLBande& b, std::uint8_t indice,
                                                   const QRectF& ligne) {
  // Null until ConstruireLignes has run and OnLire has read a line.
  const RCoL::TLigneImpCours* l = impression_ ? impression_->Courante : nullptr;
  if (!l) return;
  if (l->Genre >= 1) {
    DessinerLegende(b, *l, ligne);
    return;
  }
  if (l->Genre != RCoL::LigneCours) return;
  // One tall cell over the course's lines, those of this page.
  const int premiere = b.Position() - 1;
  // The cell stops at the last line of the page. With 3 fixed lines and 40 lines a page, the last
  // index is 42: a course starting at 41 with 3 extra lines would end at 44 and is cut to two
  // lines.
  const int derniere = std::min<int>(premiere + l->LignesSupplementaires,
                                     static_cast<int>(b.Report().LignesFixes + b.Report().LignesParPage) - 1);
  const QRectF r = b.RectLignes(ligne, premiere, derniere);
  const QColor etat = Couleur(l->CouleurEtat);
  // h is the height of the whole cell and hl that of one text line; the two are equal when the
  // course takes a single line.
  const double h = r.height(), w = r.width(), hl = b.HauteurLigne;
  // Set in by a tenth of the width for a child course.
  const auto dedans = [&](const QRectF& x) {
    QRectF d = x;
    if (l->EstFils) d.setLeft(x.left() + w / 10);
    return d;
  };
  // Whitens the whole cell but writes on its first line. Since it paints the background, anything
  // else in the cell has to be drawn after it.
  const auto texte = [&](Qt::Alignment a, const std::string& t, bool couper) {
    b.RemplirFond(r, Qt::white);
    b.DefinirPolice(etat, false);
    b.DefinirItalique(l->EstFils);
    b.EcrireTexte(QRectF(r.left(), r.top(), w, hl), a | Qt::AlignVCenter, t, couper);
  };
  // Turns the italic off so that it does not carry over to the next cell, and frames the full
  // cell, not the part set in for a child course.
  const auto fin = [&] {
    b.DefinirItalique(false);
    b.TracerBordures(r, Cotes::Tous);
  };
  switch (indice) {
    case ColDuree: texte(Qt::AlignLeft, l->Duree, true); break;
    case ColCalendrier: texte(Qt::AlignHCenter, l->TexteCalendrier, true); break;
    case ColNbPlaces: texte(Qt::AlignRight, l->NbPlacesPossibles, true); break;
    case ColRepartition: texte(Qt::AlignHCenter, l->Repartition, true); break;
    case ColGroupeAGenerer: texte(Qt::AlignLeft, l->GroupeAGenerer, true); break;
    case ColSite: texte(Qt::AlignLeft, l->Site, true); break;
    case ColDiscipline: texte(Qt::AlignLeft, l->Discipline, true); break;
    case ColAlt: texte(Qt::AlignHCenter, l->Alternance, true); break;
    case ColPond: texte(Qt::AlignRight, l->Ponderation, true); break;
    case ColLibelle: texte(Qt::AlignLeft, l->Libelle, true); break;
    case ColDateModif: texte(Qt::AlignLeft, l->DateDerniereModif, true); break;
    case ColJourHeure:
      // The day is at the top left and the hour at the bottom right; in a course of one line,
      // r.bottom() - hl equals r.top() and they share that line.
      texte(Qt::AlignLeft, l->Jour, true);
      b.EcrireTexte(QRectF(r.left(), r.bottom() - hl, w, hl), Qt::AlignRight | Qt::AlignVCenter, l->Heure,
                    false);
      break;
    case ColMatiere:
    case ColEffectif: {
      b.RemplirFond(dedans(r), Qt::white);
      b.DefinirPolice(etat, false);
      b.DefinirItalique(l->EstFils);
      const QRectF d = dedans(QRectF(r.left(), r.top(), w, hl));
      b.EcrireTexte(d, (indice == ColMatiere ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                    indice == ColMatiere ? l->Matiere : l->Effectif, false);
      break;
    }
    case ColProf:
    case ColClasse:
    case ColSalle: {
      b.RemplirFond(dedans(r), Qt::white);
      const bool classes = indice == ColClasse;
      // The styles of the classes add up: bold for a group or a part, italic for a part,
      // underlined for a group. Teachers and rooms take none of these, just the italic of a child
      // course.
      b.DefinirPolice(etat, classes && (l->AvecGroupe || l->AvecPartie));
      b.DefinirItalique(l->EstFils || (classes && l->AvecPartie));
      const bool souligne = classes && l->AvecGroupe;
      const std::string& tout = indice == ColProf ? l->Professeurs : classes ? l->Classes : l->Salles;
      // One entry a line, each but the last with the comma that ends it.
      std::size_t debut = 0;
      // "A1, B2, C3" gives "A1,", "B2," and "C3": the comma is found at 2, three characters are
      // taken, and the next entry starts at 4. Entries beyond the cell's lines are not written.
      // The test on debut keeps substr within the string when the text ends with a separator.
      for (int k = 0; k <= derniere - premiere && debut <= tout.size() && !tout.empty(); ++k) {
        const std::size_t virgule = tout.find(", ", debut);
        const std::string element = virgule == std::string::npos
                                        ? tout.substr(debut)
                                        : tout.substr(debut, virgule - debut + 1);
        const QRectF lk = dedans(QRectF(r.left(), r.top() + k * hl, w, hl));
        b.EcrireTexte(lk, Qt::AlignLeft | Qt::AlignVCenter, element, false);
        if (souligne) Souligner(b, lk, Qt::AlignLeft, element, etat);
        if (virgule == std::string::npos) break;
        debut = virgule + 2;
      }
      break;
    }
    case ColFrequence: {
      b.RemplirFond(r, Qt::white);
      // An imposed frequency is written one size smaller and underlined. The font is set before
      // Souligner measures the text with it.
      b.DefinirPolice(etat, false, l->FrequenceImposee ? -1 : 0);
      b.DefinirItalique(l->EstFils);
      const QRectF l1(r.left(), r.top(), w, hl);
      b.EcrireTexte(l1, Qt::AlignCenter, l->Frequence, false);
      if (l->FrequenceImposee) Souligner(b, l1, Qt::AlignHCenter, l->Frequence, etat);
      break;
    }
    case ColPeriodes: {
      b.RemplirFond(r, Qt::white);
      // The calendar's periods but the whole year, whether the calendar is
      // linked to it or not, as the slots were filled.
      std::uint32_t n = 0;
      // A course without a calendar, or whose calendar has no period besides the whole year, keeps
      // n at 0 and gets an empty framed cell.
      if (l->Calendrier != 0) {
        n = WinRelationAlternancePeriodeCalendrier::NombreDePeriodesDuCalendrier(l->Calendrier);
        if (n > 0 && WinPeriode::PeriodeDansCalendrier(WinPeriode::NumeroPeriodeAnneeComplete(), l->Calendrier)) --n;
      }
      if (n == 0) break;
      const std::size_t cases = std::min<std::size_t>(n, RCoL::NombreCasesPeriodes);
      // The width is shared among all n periods even when there are fewer slots to draw. Margins
      // use whole numbers: for a cell 120 wide and 20 high with 4 periods, each takes 30, and the
      // second box starts at 30 + 20 / 7 = 32, is 28 wide and 14 high.
      const double largeur = w / static_cast<double>(n);
      const int hi = static_cast<int>(h);
      for (std::size_t i = 0; i < cases; ++i) {
        const RCoL::TCasePeriode& c = l->Periodes[i];
        // White marks a slot with nothing to show. It is skipped without closing the gap, so a
        // period keeps the same position from one course to the next in the same calendar.
        if (c.Couleur == 0xFFFFFF) continue;
        const double gauche = r.left() + static_cast<double>(i) * largeur;
        const QRectF boite(gauche + hi / 7, r.top() + hi / 6, largeur - hi / 7, h - 2 * (hi / 6));
        if (noirEtBlanc_) {
          b.DefinirPolice(Qt::black, false, -2);
          b.EcrireTexte(boite, Qt::AlignCenter, c.Abreviation, false);
          b.TracerBordures(boite, Cotes::Tous);
        } else {
          b.RemplirFond(boite, Couleur(c.Couleur));
          if (c.Cloturee) b.Hachurer(boite, std::max(1, static_cast<int>(boite.height() / 2)), 1);
        }
      }
      break;
    }
    case ColFractionnable: {
      b.RemplirFond(r, Qt::white);
      const int hi = static_cast<int>(h), wi = static_cast<int>(w);
      // Centred across the cell and as wide as the row is high: with a width of 60 and a height of
      // 20 it starts at 30 - 10 = 20, is 20 wide and 14 high.
      const QRectF boite(r.left() + (wi / 2 - hi / 2), r.top() + hi / 6, hi, h - 2 * (hi / 6));
      const bool variable = l->Fractionnable;
      // Read with red in the low byte, 0x404080 is a brown (80, 40, 40 in hexadecimal) and
      // 0x0909BB a strong red. In black and white no box is filled, so the letter turns black.
      if (!noirEtBlanc_) b.RemplirFond(boite, Couleur(variable ? 0x404080 : 0x0909BB));
      b.DefinirPolice(noirEtBlanc_ ? QColor(Qt::black) : QColor(Qt::white), true, -2);
      b.EcrireTexte(boite, Qt::AlignCenter,
                    Traduire(variable ? "FicImpRessourceCoursListeVAbreviationDeVariable"
                                      : "FicImpRessourceCoursListeFAbreviationDeFixe"),
                    false);
      break;
    }
    case ColInterclasse: {
      b.RemplirFond(r, Qt::white);
      if (!l->AvecInterClasse) break;
      if (noirEtBlanc_) {
        b.DefinirPolice(Qt::black, true);
        b.EcrireTexte(r, Qt::AlignCenter, "X", false);
      } else {
        // Black and white was dealt with above, hence the false; the red "X" still stands in when
        // the picture cannot be loaded.
        DessinerMarque(b, report_, false, QRectF(r.center().x() - h / 2, r.top(), h, h), "CocheCroixRouge",
                       "X", Qt::red);
      }
      break;
    }
    case ColMod:
      // The text goes first because it whitens the cell and would cover the co-teaching mark,
      // which sits in a square one line high at the bottom right.
      texte(Qt::AlignLeft, l->Modalite, true);
      if (l->CoEnseignement)
        DessinerMarque(b, report_, noirEtBlanc_, QRectF(r.right() - hl, r.bottom() - hl, hl, hl),
                       "CoursCoEnseignement", "C", QColor(0x80, 0x00, 0x80));
      break;
    case ColStatutExport: {
      const QRectF carre = TQRVCLReport::CarreCentre(r, 0.8);
      const bool rouge = l->AnomalieExport;
      // Statuses 0 and 1 have no picture and are drawn as letters, red when the export has an
      // anomaly. Status 2 is red in either case, and another value leaves the cell with its frame
      // alone.
      switch (l->StatutExport) {
        case 0:
          DessinerMarque(b, report_, noirEtBlanc_, carre, nullptr, "S", rouge ? QColor(Qt::red) : QColor(Qt::black));
          break;
        case 1:
          DessinerMarque(b, report_, noirEtBlanc_, carre, nullptr, "E", rouge ? QColor(Qt::red) : QColor(Qt::black));
          break;
        case 2:
          DessinerMarque(b, report_, noirEtBlanc_, carre, "CocheCroixRouge", "X", Qt::red);
          break;
        default: break;
      }
      break;
    }
    // Returns instead of breaking, so a column with no cell gets no frame either.
    default: return;
  }
  fin();
}

namespace FicImpRessourceCoursListe {

// Asks the base afresh at each call. The handles are tested before the counts, and columns on
// periods, calendars or sites need at least two of them. The inter-class column needs either of
// the two breaks to be active.
bool Disponible(std::uint8_t indice) {
  switch (indice) {
    case ColPeriodes:
    case ColFractionnable:
      return WinPeriode::Unite().Handle() && WinPeriode::NombreDePeriodes() > 1;
    case ColCalendrier:
      return WinCalendrier::Unite().Handle() && WinCalendrier::NombreDeCalendriers() > 1;
    case ColSite:
      return WinParametreEtablissementSites::SitesEnService() && WinSite::Unite().Handle() &&
             WinSite::NombreDeSites() > 1;
    case ColInterclasse: {
      const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
      return infos.RecreationActive[0] != 0 || infos.RecreationActive[1] != 0;
    }
    case ColDiscipline: return WinAffichage::EtatAffichages.AfficherRepartitionServices;
    default: return true;
  }
}

// These six names match the six cases Disponible can refuse. A column given a condition there must
// be added here too, or the print records will not follow it.
void AdapterDisponibilite() {
  for (const char* nom : {"ColCoursInterclasse", "ColCoursSite", "ColCoursPeriodes", "ColCoursFractionnable",
                          "ColCoursDiscipline", "ColCoursCalendrier"})
    WinColon::DefinirOptionColonne(RCoL::GenreImpression, nom, Disponible(WinColon::IndiceColonneCours(nom)), 1);
}

// Has to run before the form is opened: it supplies the texts behind the form's title keys and the
// entry through which the form is launched.
void Initialiser() {
  Traduction::AjouterTextes(TextesImpCours);
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpRessourceCoursListe>("TFicheImpRessourceCoursListe",
                                     [](TFicheImpRessourceCoursListe& f) { f.ExecuterEtLancer(); }),
      "ZEM", "COURS", "LISTE");
}

}  // namespace FicImpRessourceCoursListe
}  // namespace zem
