/*
 * Prints the course-start report for a range of days, each open day beginning on a page of its
 * own. The form gathers the sort order, the dates and the title of a free last column, and hands
 * them to Preparer. ConstruireLignes then recalculates one shared report for each day and copies
 * its rows as tagged lines into a store. When the report draws, OnLire picks the current line and
 * DessinerCellule paints each cell by the line's tag. Building and drawing must agree on the lines
 * a row takes, and on whether sites are shown.
 */
#include "print/lists/FicImpEtatDebutCours.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/noyau/WinApplicationZem.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "framework/XeConstantes.h"
#include "framework/noyau/Patience.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "print/framework/VclQrBande.h"
#include "print/framework/VclQrReport.h"
#include "print/lists/FicAffEtatDebutCours.h"
#include "print/plannings/WinImpression.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/skin/XebsSkinDateEdit.h"
#include "ui/skin/XebsSkinEdit.h"

namespace zem {

// Named, not anonymous: the unit is compiled with its neighbours in one batch.
namespace ImpressionEtatDebutCours {

using Traduction::Traduire;
namespace E = WinAffEtatDebutCours;
using TLigne = TLigneImpEtatDebutCours;
using TImpression = TImpressionLignes<TLigne>;

const Traduction::TTexte TextesImpEtatDebutCours[] = {
    {"FicImpEtatDebutCoursBarTitreFenetre", "Impression de l'état de début des cours"},
    {"FicImpEtatDebutCoursTitre", "État de début des cours"},
    {"FicImpEtatDebutCoursRubrique", "Émargement"},
    {"FicImpEtatDebutCoursTrier", "Trier"},
    {"FicImpEtatDebutCoursParSalle", "par salle"},
    {"FicImpEtatDebutCoursParProf", "par professeur"},
    {"FicImpEtatDebutCoursChoixDesDatesAImprimer", "Choix des dates à imprimer"},
    {"FicImpEtatDebutCoursDU", "du"},
    {"FicImpEtatDebutCoursAU", "au"},
    {"FicImpEtatDebutCoursChoixDUneRubrique", "Choix d'une rubrique"},
    {"FicImpEtatDebutCoursTitreDerniereColonne", "Titre de la dernière colonne :"},
    {"FicImpEtatDebutCoursHeure", "Heure"},
    {"FicImpEtatDebutCoursSite", "Site"},
    {"FicImpEtatDebutCoursSalle", "Salle(s)"},
    {"FicImpEtatDebutCoursProfesseur", "Professeur"},
    {"FicImpEtatDebutCoursSuite", "(suite)"},
    {"FicImpEtatDebutCoursAucunCours", "Aucun cours n'est placé ce jour là"},
};

using VclQrBande::Argent;

// The print's own report, apart from the display's, so that printing a
// range leaves the day on screen as it is.
TEtatDebutCours EtatImpression;

// Any mode other than zero brings the site column into the print.
bool SitesGeresImp() {
  return WinPreference::InfosBaseCourante().ParametresSites.ModeChangementSite != 0;
}
// The time of day is dropped, so that the bounds compare with whole days.
TDateTime PremiereDateAnnee() { return std::floor(WinPreference::InfosBaseCourante().DateDebutAnnee); }
TDateTime DerniereDateAnnee() { return std::floor(WinPreference::InfosBaseCourante().DateFinAnnee); }

// The name of the day comes back through the last argument and is followed by the date as day,
// month and year.
std::string TexteDuJour(TDateTime date) {
  std::string jour;
  WinJoursOuvres::NomDuJour(WinJoursOuvres::IndiceDuJourDeLaDate(date), true, jour);
  return jour + " " + FormatDateTime("dd/mm/yyyy", date);
}

// Colour set 0 is the fallback. The application's own set replaces it only when there is an
// application and its call succeeds.
TJeuxCouleurs JeuImpression() {
  TJeuxCouleurs jeu = XeConstantes::JeuCouleurs(0);
  if (const TApplicationZem* a = TApplicationZem::Instance()) {
    TJeuxCouleurs j;
    if (a->JeuxCouleurs(0, j)) jeu = j;
  }
  return jeu;
}

// Returns a reference into the line, valid only while that line lives. The free column, numbered
// -1, ends in the default case, where the titles line keeps the text typed by the user.
const std::string& TexteDeColonne(const TLigne& l, int colonne) {
  switch (colonne) {
    case E::ColHeure: return l.Heure;
    case E::ColSite: return l.Site;
    case E::ColSalles: return l.Salles;
    case E::ColProfesseur: return l.Professeur;
    default: return l.TexteJour;  // the last column's title
  }
}

// A cell of the page band: `position` from 1 among the band's columns, the
// last being the free column.
void DessinerCellule(TQRVCLBande& b, std::uint32_t ligne, const QRectF& r, const TLigne& l,
                     int colonne, int position, const TJeuxCouleurs& jeu) {
  // The count includes the free column, so n - 1 is the last ordinary one. With sites n is 5 and a
  // text spread over 1 to n - 1 covers four columns.
  const int n = b.RecupereNombreColonnes();
  const bool derniere = colonne < 0;
  // This line and the one below it. ConstruireLignes leaves a blank line under each teacher row to
  // make room for the double height.
  const QRectF deuxLignes = b.RectLignes(r, static_cast<int>(ligne), static_cast<int>(ligne) + 1);
  const QColor couleur0 = VersQColor(jeu.Couleurs[0]), couleur2 = VersQColor(jeu.Couleurs[2]);
  const Qt::Alignment gauche = Qt::AlignLeft | Qt::AlignVCenter;
  if (l.Tag == "DateEtJour") {
    // The first column draws the day for the whole width but the free column, and over two lines,
    // the second being the blank that follows. The other columns must draw nothing, or they would
    // write the text again.
    if (position != 1) return;
    const QRectF zone = b.RectLignes(b.RectColonnes(r, 1, n - 1), static_cast<int>(ligne),
                                     static_cast<int>(ligne) + 1);
    b.DefinirPolice(Qt::black, true, 2);
    b.EcrireTexte(zone, gauche, l.TexteJour);
  } else if (l.Tag == "TitreDesColonnes") {
    b.DessinerCellule(r, Argent, Qt::black, true, false, Qt::AlignCenter, TexteDeColonne(l, colonne));
  } else if (l.Tag == "Cours") {
    // The message for a day without courses is carried by Heure and is spread in the same way by
    // the first column.
    if (position != 1) return;
    b.DessinerCellule(b.RectColonnes(r, 1, n - 1), Qt::white, Qt::red, true, false,
                      Qt::AlignCenter, l.Heure, 0);
  } else if (l.Tag == "TotalEtat") {
    b.DessinerCellule(r, couleur2, Qt::black, true, false, gauche,
                      derniere ? std::string() : TexteDeColonne(l, colonne));
  } else if (l.Tag == "TotalSite") {
    // The hour cell of a site total stays white and empty, so only the cells to its side take the
    // colour.
    if (colonne == E::ColHeure)
      b.DessinerCellule(r, Qt::white, Qt::black, true, false, gauche, std::string());
    else
      b.DessinerCellule(r, couleur0, Qt::black, true, false, gauche,
                        derniere ? std::string() : TexteDeColonne(l, colonne));
  } else if (l.Tag == "EtatDebutDeCours") {
    // The line does carry the hour, but it is not written on teacher rows. The free column is left
    // empty as well.
    const bool texte = !derniere && colonne != E::ColHeure;
    b.DessinerCellule(deuxLignes, Qt::white, Qt::black, colonne == E::ColHeure, false, gauche,
                      texte ? TexteDeColonne(l, colonne) : std::string());
  }
}

}  // namespace ImpressionEtatDebutCours

namespace FicImpEtatDebutCours {

using namespace ImpressionEtatDebutCours;

// The record has a fixed size: the sort flag, the length of the title, then its bytes padded with
// zeros. Sorting by room with the title "Visa" gives 1, 4, the four letters and zeros up to the
// end.
std::vector<std::uint8_t> OctetsOptions(const TOptions& o) {
  std::vector<std::uint8_t> v(2 + LongueurTitre, 0);
  v[0] = o.TriParSalle ? 1 : 0;
  // The cut comes before the copy, which would otherwise run past the end of the vector. The
  // length must also fit in one byte.
  const std::string t = LignesImpression::Coupe(o.Titre, LongueurTitre);
  v[1] = static_cast<std::uint8_t>(t.size());
  std::copy(t.begin(), t.end(), v.begin() + 2);
  return v;
}

// By default rows are sorted by room. The column title is a translated text, so the texts must be
// registered before this is called.
std::vector<std::uint8_t> OptionsParDefaut() {
  return OctetsOptions({true, Traduire("FicImpEtatDebutCoursRubrique")});
}

TOptions OptionsDOctets(const std::vector<std::uint8_t>& octets) {
  // A record too short, or announcing a title longer than the limit, is replaced by the defaults.
  // Those have the full size, so the second call ends there. Bytes beyond the expected size are
  // ignored.
  if (octets.size() < 2 + LongueurTitre || octets[1] > LongueurTitre)
    return OptionsDOctets(OptionsParDefaut());
  TOptions o;
  o.TriParSalle = octets[0] != 0;
  o.Titre.assign(octets.begin() + 2, octets.begin() + 2 + octets[1]);
  return o;
}

bool ConstruireLignes(TLignesImpression<TLigneImpEtatDebutCours>& lignes, TEtatDebutCours& etat,
                      TDateTime debut, TDateTime fin, const TOptions& options, bool avecSites) {
  const int parPage = lignes.LignesParPage();
  // A page must hold the day's header and the tallest row: otherwise a row
  // would be sent to the next page for ever.
  if (parPage < LignesParPageMinimum) return false;
  const auto L = static_cast<std::uint32_t>(parPage);
  const auto titres = [&] {
    TLigne& t = lignes.Ajouter();
    t.Tag = "TitreDesColonnes";
    t.Heure = Traduire("FicImpEtatDebutCoursHeure");
    t.Site = Traduire("FicImpEtatDebutCoursSite");
    t.Salles = Traduire("FicImpEtatDebutCoursSalle");
    t.Professeur = Traduire("FicImpEtatDebutCoursProfesseur");
    t.TexteJour = options.Titre;
  };
  // Both ends are included and times are dropped. A start after the end gives no line and still
  // returns true.
  for (TDateTime d = std::floor(debut); d <= std::floor(fin); d += 1) {
    if (!E::EstJourOuvre(d)) continue;
    // The report passed in is overwritten for each open day, so on return it holds the last one
    // calculated.
    E::CalculerEtatDebutCours(etat, options.TriParSalle, avecSites, E::ChoixTous, d);
    const std::string jour = TexteDuJour(d);
    // Takes two lines, the day and a blank. The blank is covered by the day's text when drawn, so
    // the two must stay together.
    const auto date = [&](bool suite) {
      TLigne& l = lignes.Ajouter();
      l.Tag = "DateEtJour";
      l.TexteJour = suite ? jour + " " + Traduire("FicImpEtatDebutCoursSuite") + " " : jour;
      lignes.AjouterBlancs(1);
    };
    // The head of a following page takes three lines: the day marked as continued, its blank and
    // the column titles.
    const auto entete = [&] {
      date(true);
      titres();
    };
    date(false);
    if (etat.NombreLignes() > 0) {
      titres();
    } else {
      // Without courses there are no column titles, only a blank and the message. The loop below
      // then has no row to go through.
      lignes.AjouterBlancs(1);
      TLigne& l = lignes.Ajouter();
      l.Tag = "Cours";
      l.Heure = Traduire("FicImpEtatDebutCoursAucunCours");
    }
    // Ranks start at 1, unlike indexes.
    for (std::size_t r = 1; r <= etat.NombreLignes(); ++r) {
      const TLigneEtatDebutCours* row = etat.LigneDeRang(r);
      if (!row) continue;
      // The lines wanted before a row may start here. A teacher row takes two, its own and a
      // blank. A site total asks for itself and a teacher row, and an hour total for one line
      // more, so that neither is left alone at the foot of a page.
      const std::uint32_t h =
          row->Genre == E::LigneHeure ? 4 : row->Genre == E::LigneSite ? 3 : 2;
      // A full page gives 0 like an empty one, so the head is written before the room left is
      // measured.
      if (lignes.Nombre() % L == 0) entete();
      // The comparison keeps the last line of the page free. With 40 lines a page, an hour total
      // after 35 lines gives 39 and stays, while after 36 it gives 40 and moves to the next page.
      if (lignes.Nombre() % L + h >= L) {
        lignes.CompleterPage();
        entete();
      }
      // The texts below are read from the row the report stands on, so it must be moved there
      // first.
      E::AllerALaLigne(etat, r);
      TLigne l;
      l.Tag = row->Genre == E::LigneHeure  ? "TotalEtat"
              : row->Genre == E::LigneSite ? "TotalSite"
                                           : "EtatDebutDeCours";
      E::TexteColonne(etat, E::ColHeure, true, l.Heure);
      E::TexteColonne(etat, E::ColSite, true, l.Site);
      E::TexteColonne(etat, E::ColSalles, true, l.Salles);
      E::TexteColonne(etat, E::ColProfesseur, true, l.Professeur);
      lignes.Ajouter(std::move(l));
      // The blank carries no tag and draws nothing itself: the cells of the teacher row extend
      // over it.
      if (row->Genre == E::LigneProfesseur) lignes.AjouterBlancs(1);
    }
    // Completing the page makes the next open day start on a new one, which is why its heading
    // needs no test for room.
    lignes.CompleterPage();
  }
  return true;
}

// The units add up to 1100 with the site column and to 950 without it, so the columns fill the
// width. Without sites, a width of 1900 gives m = 2 and columns of 200, 400, 600 and 700. A
// changed unit needs the matching total changed too.
std::vector<TColonneImp> Colonnes(double largeurImprimable, bool triParSalle, bool avecSites) {
  const double m = largeurImprimable / (avecSites ? 1100.0 : 950.0);
  std::vector<TColonneImp> v;
  const auto ajouter = [&](int colonne, int unites) { v.push_back({colonne, unites * m}); };
  if (triParSalle) {
    ajouter(E::ColHeure, 100);
    if (avecSites) ajouter(E::ColSite, 150);
    ajouter(E::ColSalles, 200);
    ajouter(E::ColProfesseur, 300);
  } else {
    ajouter(E::ColHeure, 100);
    ajouter(E::ColProfesseur, 300);
    ajouter(E::ColSalles, 200);
    if (avecSites) ajouter(E::ColSite, 150);
  }
  // The free column comes last in both orders, as DessinerCellule relies on this when it spreads a
  // text up to n - 1.
  ajouter(-1, 350);
  return v;
}

int Preparer(TQRVCLReport& report, TDateTime debut, TDateTime fin, const TOptions& options) {
  report.CoeffHauteurLigne = 1.2;
  report.LignesFixes = 1;
  report.ImprimeEnteteDePage = true;
  report.ImprimePiedDePage = false;
  report.TraitSeparation = false;
  // A title already on the report is kept, and the standard one only fills an empty place.
  if (report.TitrePage.empty()) report.TitrePage = Traduire("FicImpEtatDebutCoursTitre");
  report.CalculerLignesParPage();
  const int parPage = static_cast<int>(report.LignesParPage);
  // The refusal is told to the user here. As ConstruireLignes tests the same limit, its result is
  // not looked at below.
  if (parPage < LignesParPageMinimum) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  // Shared with the callbacks, which use the lines after this function has returned.
  auto impression = std::make_shared<TImpression>();
  impression->Lignes = TLignesImpression<TLigne>(parPage);
  // Read once for both the lines and the columns, so that the two agree even if the preference
  // changes before the drawing.
  const bool sites = SitesGeresImp();
  Patience::ExecuterEnPatientant(Traduire("FicEtatTraitementEnCours"), [&] {
    ConstruireLignes(impression->Lignes, EtatImpression, debut, fin, options, sites);
  });
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) {
    impression->Lire(static_cast<int>(ligne));
  };
  // Copied because options is only a reference, which the callback must not depend on when it runs
  // later.
  const bool parSalle = options.TriParSalle;
  const auto jeu = std::make_shared<TJeuxCouleurs>(JeuImpression());
  report.OnDefinirColonne = [impression, parSalle, sites, jeu](TQRVCLReport& r, TQRVCLBande& bande) {
    // The columns are defined afresh at each call, so a repeated call does not add them twice.
    bande.ViderColonnes();
    int position = 0;
    for (const TColonneImp& c : Colonnes(r.LargeurImprimable, parSalle, sites)) {
      ++position;
      const int colonne = c.Colonne;
      bande.AjouterColonneMethode(
          0, 255, c.Largeur,
          [impression, colonne, jeu](TQRVCLBande& b, std::uint32_t ligne, TEtatLigne& etat, QPainter&,
                                     const QRectF& rect, std::intptr_t pos) {
            if (!etat.EstLigneDonnee || !etat.LigneLue || !impression->Courante) return;
            DessinerCellule(b, ligne, rect, *impression->Courante, colonne, static_cast<int>(pos),
                            *jeu);
          },
          position);
    }
  };
  return static_cast<int>(impression->Lignes.Nombre());
}

// The same form is registered for three displays.
void Initialiser() {
  Traduction::AjouterTextes(TextesImpEtatDebutCours);
  const auto classe = WinImpression::ClasseFiche<TFicheImpEtatDebutCours>(
      "TFicheImpEtatDebutCours", [](TFicheImpEtatDebutCours& f) { f.ExecuterEtLancer(); });
  WinImpression::EnregistrerFormulaire(classe, "ZEM", "PROF", "ETATDEBUTCOURS");
  WinImpression::EnregistrerFormulaire(classe, "ABS", "PROF", "DEBCOURS");
  WinImpression::EnregistrerFormulaire(classe, "IMPSP", "PROF", "ETATDEBUTCOURS");
}

}  // namespace FicImpEtatDebutCours

namespace ImpressionEtatDebutCours {
std::string Encadre(const char* cle) { return " " + Traduire(cle) + " "; }
}  // namespace ImpressionEtatDebutCours

using namespace ImpressionEtatDebutCours;

TFicheImpEtatDebutCours::TFicheImpEtatDebutCours(QWidget* parent) : TXeSkinFormImpression(parent) {
  namespace F = FicImpEtatDebutCours;
  Imprimante->SetTailleFontMax(30);
  // Set before Regler is called, so that the first settings are available to it.
  Imprimante->OnInitialiserLesParametres = [this] {
    Imprimante->SetSelectionPortrait(true);
    Imprimante->SetEnteteAffichage(true);
    Imprimante->SetPiedAffichage(false);
    Imprimante->SetNumeroPageAffichage(true);
    Imprimante->SetA_TitrePage(Traduire("FicImpEtatDebutCoursTitre"));
    Imprimante->SetA_PiedPage(XeSkinFormImpression::NomEtablissement());
    Imprimante->SetImprimerTraitSeparation(false);
  };
  // Taller than the 460 pixels the form was drawn at: the settings panel's
  // groups and this print's three boxes need their height in our fonts, and
  // the panel's fixed pages tell no size of their own.
  Regler("FicheImpEtatDebutCours", "FicImpEtatDebutCoursBarTitreFenetre", 553, 680,
         F::NumeroImpression, false);
  Imprimante->SetA_Titre(Traduire("FicImpEtatDebutCoursTitre"));
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  options_ = F::OptionsDOctets(Imprimante->LireOptions(F::OptionsParDefaut()));

  auto* zone = new QWidget(this);
  auto* grille = new QGridLayout(zone);
  grille->setContentsMargins(0, 0, 0, 0);
  GroupBoxTri = new QGroupBox(VersQString(Encadre("FicImpEtatDebutCoursTrier")), zone);
  GroupBoxTri->setObjectName(QStringLiteral("GroupBoxTri"));
  auto* tri = new QHBoxLayout(GroupBoxTri);
  TriParSalle = new QRadioButton(VersQString(Traduire("FicImpEtatDebutCoursParSalle")), GroupBoxTri);
  TriParSalle->setObjectName(QStringLiteral("TriParSalle"));
  TriParProf = new QRadioButton(VersQString(Traduire("FicImpEtatDebutCoursParProf")), GroupBoxTri);
  TriParProf->setObjectName(QStringLiteral("TriParProf"));
  tri->addWidget(TriParSalle);
  tri->addWidget(TriParProf);
  (options_.TriParSalle ? TriParSalle : TriParProf)->setChecked(true);
  // Both buttons share one handler, which only looks at whether the room button is checked.
  for (QRadioButton* b : {TriParSalle, TriParProf})
    connect(b, &QRadioButton::clicked, this, [this] { TriParSalleClick(); });

  GroupBoxDate = new QGroupBox(VersQString(Encadre("FicImpEtatDebutCoursChoixDesDatesAImprimer")), zone);
  GroupBoxDate->setObjectName(QStringLiteral("GroupBoxDate"));
  auto* dates = new QHBoxLayout(GroupBoxDate);
  LabelDU = new QLabel(VersQString(Traduire("FicImpEtatDebutCoursDU")), GroupBoxDate);
  LabelDU->setObjectName(QStringLiteral("LabelDU"));
  LabelAU = new QLabel(VersQString(Traduire("FicImpEtatDebutCoursAU")), GroupBoxDate);
  LabelAU->setObjectName(QStringLiteral("LabelAU"));
  DateDebut = new TXebsSkinDateEdit(GroupBoxDate);
  DateDebut->setObjectName(QStringLiteral("DateDebut"));
  DateFin = new TXebsSkinDateEdit(GroupBoxDate);
  DateFin->setObjectName(QStringLiteral("DateFin"));
  // Both fields are limited to the days of the school year.
  for (TXebsSkinDateEdit* d : {DateDebut, DateFin}) {
    d->setMinimumSize(115, 24);
    d->SetMinDate(PremiereDateAnnee());
    d->SetMaxDate(DerniereDateAnnee());
  }
  dates->addWidget(LabelDU);
  dates->addWidget(DateDebut);
  dates->addWidget(LabelAU);
  dates->addWidget(DateFin);
  dates->addStretch();

  GroupBoxRubrique = new QGroupBox(VersQString(Encadre("FicImpEtatDebutCoursChoixDUneRubrique")), zone);
  GroupBoxRubrique->setObjectName(QStringLiteral("GroupBoxRubrique"));
  auto* rubrique = new QHBoxLayout(GroupBoxRubrique);
  LabelRubrique = new QLabel(VersQString(Traduire("FicImpEtatDebutCoursTitreDerniereColonne")),
                             GroupBoxRubrique);
  LabelRubrique->setObjectName(QStringLiteral("LabelRubrique"));
  EditTitre = new TXeSkinMemo(GroupBoxRubrique);
  EditTitre->setObjectName(QStringLiteral("EditTitre"));
  EditTitre->SetMaxLength(static_cast<int>(F::LongueurTitre));
  EditTitre->setFixedSize(227, 28);
  EditTitre->setLineWrapMode(QPlainTextEdit::NoWrap);
  EditTitre->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The text is put in before OnChange is assigned further down, so filling the field does not
  // save the options.
  EditTitre->SetText(options_.Titre);
  rubrique->addWidget(LabelRubrique);
  rubrique->addWidget(EditTitre);
  rubrique->addStretch();
  grille->addWidget(GroupBoxTri, 0, 0);
  grille->addWidget(GroupBoxDate, 0, 1);
  grille->addWidget(GroupBoxRubrique, 1, 0, 1, 2);
  Imprimante->AjouterGroupeOptions(zone);

  // The display's day when the course-start display is the one shown, else
  // today (the year's last date once the year is over).
  TDateTime jour = std::floor(Date());
  const TApplicationZem* a = TApplicationZem::Instance();
  // The display's instance is tested before its date is used, and one of its two displays must be
  // the active one.
  if (FicAffEtatDebutCours::Instance && a &&
      (a->AffichageActif("ZEM", "PROF", "ETATDEBUTCOURS") ||
       a->AffichageActif("ABS", "PROF", "DEBCOURS")))
    jour = std::floor(FicAffEtatDebutCours::Etat.Date);
  else if (jour > DerniereDateAnnee())
    jour = DerniereDateAnnee();
  DateDebut->SetDateSansEvenement(jour);
  DateFin->SetDateSansEvenement(jour);
  // The two fields keep the range in order: a start moved past the end takes the end along to the
  // same day, and the other way round below. The setter without event keeps one handler from
  // calling the other.
  DateDebut->OnDateChange = [this](TXebsSkinDateEdit&) {
    if (DateDebut->Date() > DateFin->Date()) DateFin->SetDateSansEvenement(DateDebut->Date());
  };
  DateFin->OnDateChange = [this](TXebsSkinDateEdit&) {
    if (DateFin->Date() < DateDebut->Date()) DateDebut->SetDateSansEvenement(DateFin->Date());
  };
  // The title is saved at each change, cut to the size its record can hold.
  EditTitre->OnChange = [this](TXeSkinMemo&) {
    options_.Titre = LignesImpression::Coupe(EditTitre->Text(), F::LongueurTitre);
    EnregistrerOptions();
  };
  // Sort and title are read again from the controls on closing. The dates are not part of the
  // options and are not saved.
  AvantFermeture = [this] {
    options_.TriParSalle = TriParSalle->isChecked();
    options_.Titre = LignesImpression::Coupe(EditTitre->Text(), F::LongueurTitre);
    EnregistrerOptions();
  };
  // Dates and options are read when the report is built, so it uses the choices as they stand at
  // that moment.
  Construire = [this](TQRVCLReport& report) {
    return F::Preparer(report, DateDebut->Date(), DateFin->Date(), options_);
  };
}

void TFicheImpEtatDebutCours::TriParSalleClick() {
  options_.TriParSalle = TriParSalle->isChecked();
  EnregistrerOptions();
}

void TFicheImpEtatDebutCours::EnregistrerOptions() {
  Imprimante->EnregistrerOptions(FicImpEtatDebutCours::OctetsOptions(options_));
}

}  // namespace zem
