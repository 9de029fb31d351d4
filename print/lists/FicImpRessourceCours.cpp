/*
 * Prints the courses of each resource, with one form serving several variants that differ by their
 * definition. The constructor restores the options from a byte record and wires the panel; at
 * print time Preparer computes the layout, the legend and the lines into a shared TContexte. The
 * report's hooks then read a line and rebuild the columns, and each column's method sends the cell
 * to the header, legend or line drawing. The page length measured in Preparer governs both the
 * building of the lines and the borders that close a page, so the two have to use the same value.
 */
#include "print/lists/FicImpRessourceCours.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/VclQrBande.h"
#include "print/framework/VclQrReport.h"
#include "print/lists/WinImpListeColonneImpression.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/controls/graphpan.h"

namespace zem {

// Named, not anonymous: the unit is compiled with its neighbours in one batch.
namespace ImpressionRessourceCours {

using Traduction::Traduire;
namespace RC = WinImpRessourceCours;
using TLigne = RC::TLigneImpRessourceCours;

using VclQrBande::Argent;
// Also serves as a mark of absence: a period with this colour gets no box, and a line whose fill
// differs from it shows no periods.
constexpr TCouleur BlancRC = 0xFFFFFF;
// A fill the detail cells never draw on.
constexpr TCouleur FondSansDetail = 0x804000;

// What the drawing of a print needs, shared by its columns.
struct TContexte {
  // Holds the lines and the current one; the report's hooks share it through the context.
  TImpressionLignes<TLigne> Impression;
  std::vector<RC::TLigneLegende> Legende;
  RC::TDisposition Disposition;
  RC::TDefinitionVariante Definition{};
  bool NoirEtBlanc = false, DeuxLignes = false;
  // Lines per page, used as a divisor when borders are drawn; it starts at 1 so that the modulo is
  // defined before Preparer sets it.
  std::int64_t L = 1;
  // Lines the legend takes at the foot of a page, 0 without a legend.
  std::int64_t LignesLegende = 0;
};

// A cell: its fill, its text in the line's colour and style, its sides.
void Cellule(TQRVCLBande& b, const QRectF& r, TCouleur fond, TCouleur texte, bool gras, bool italique,
             Qt::Alignment format, const std::string& t, bool couper, int cotes) {
  // Fill, text, then sides: each step paints over the one before, so the borders come last to stay
  // whole.
  b.RemplirFond(r, VersQColor(fond));
  b.DefinirPolice(VersQColor(texte), gras);
  b.DefinirItalique(italique);
  b.EcrireTexte(r, format, t, couper, ".");
  // Italic is a state of the band, put back so that the next cell does not inherit it.
  b.DefinirItalique(false);
  b.TracerBordures(r, cotes);
}

// A period box: its colour, or in black and white its abbreviation framed.
void BoitePeriode(TQRVCLBande& b, const QRectF& boite, TCouleur couleur, const std::string& abreviation,
                  bool noirEtBlanc) {
  // A box can come out empty or negative when many periods share a narrow cell, as its left margin
  // depends on the height and not on the width; it is then skipped.
  if (boite.width() <= 0 || boite.height() <= 0) return;
  if (noirEtBlanc) {
    b.RemplirFond(boite, Qt::white);
    b.DefinirPolice(Qt::black, false, -2);
    b.EcrireTexte(boite, Qt::AlignCenter, abreviation, false);
  } else {
    b.RemplirFond(boite, VersQColor(couleur), false);
  }
  b.TracerBordures(boite, Cotes::Tous);
}

const char* CleEntete(RC::TColonne c, bool deuxLignes, int ligne, const RC::TDefinitionVariante& d) {
  switch (c) {
    case RC::ColRessource: return ligne == 0 ? d.CleColonneRessource : nullptr;
    case RC::ColMatiere: return ligne == 0 ? "FicAffCoursDeRessourceMatiere" : nullptr;
    case RC::ColModalite: return ligne == 0 ? "FicAffCoursDeRessourceMod" : nullptr;
    case RC::ColAutres: return ligne == 0 ? d.CleColonneAutres : nullptr;
    case RC::ColPeriodes: return ligne == 0 ? "FicAffCoursDeRessourceDomaine" : nullptr;
    case RC::ColDuree: return ligne == 0 ? "FicAffCoursDeRessourceDuree" : nullptr;
    case RC::ColAlternance: return ligne == 0 ? "FicAffCoursDeRessourceAlt" : nullptr;
    case RC::ColPonderation: return ligne == 0 ? "FicAffCoursDeRessourcePond" : nullptr;
    case RC::ColHebdo:
      if (!deuxLignes) return ligne == 0 ? "FicAffCoursDeRessourceOcc" : nullptr;
      return ligne == 0 ? "FicAffCoursDeRessourceOccupation" : "FicAffCoursDeRessourceHebdo";
    case RC::ColHebdoPondere:
      if (!deuxLignes) return ligne == 0 ? "FicAffCoursDeRessourceDPond" : nullptr;
      return ligne == 0 ? "FicAffCoursDeRessourceDureePond" : "FicAffCoursDeRessourceHebdo";
    case RC::ColAnnuel:
    case RC::ColAnnuelPondere: return ligne == 1 ? "FicAffCoursDeRessourceAnnuel" : nullptr;
    default: return nullptr;
  }
}

void DessinerEntete(TQRVCLBande& b, const TContexte& k, RC::TColonne c, int position, int ligne,
                    const QRectF& r) {
  // No key means the place belongs to a neighbour's wider cell or to an unlabelled column;
  // painting there would hide that neighbour.
  const char* cle = CleEntete(c, k.DeuxLignes, ligne, k.Definition);
  if (!cle) return;
  QRectF zone = r;
  const bool occupation = c == RC::ColHebdo || c == RC::ColHebdoPondere;
  if (k.DeuxLignes && occupation && ligne == 0)
    zone = b.RectColonnes(r, position, position + 1);  // over the weekly and annual columns
  else if (k.DeuxLignes && !occupation && c != RC::ColAnnuel && c != RC::ColAnnuelPondere)
    zone = b.RectLignes(r, 0, 1);  // over both header lines
  b.DessinerCellule(zone, Argent, Qt::black, true, false, Qt::AlignCenter, Traduire(cle));
}

// Genre counts the legend lines from 1, so Genre 1 reads Legende[0]; a value outside the legend
// draws nothing.
void DessinerLegende(TQRVCLBande& b, const TContexte& k, const TLigne& l, const QRectF& cellule) {
  if (l.Genre < 1 || static_cast<std::size_t>(l.Genre) > k.Legende.size()) return;
  const RC::TLigneLegende& ligne = k.Legende[static_cast<std::size_t>(l.Genre) - 1];
  // The legend ignores the column widths: it takes the band from its first column to its last and
  // cuts it into seven equal places.
  const QRectF r = b.RectColonnes(cellule, 1, b.RecupereNombreColonnes());
  const double largeur = r.width() / 7, h = r.height();
  const double marge = std::max(1.0, h / 10);
  for (std::size_t j = 0; j < ligne.Periodes.size() && j < 7; ++j) {
    const std::uint32_t p = ligne.Periodes[j];
    const TPeriode* periode = WinPeriode::Unite().Vue().Si(p);
    // An unknown period leaves its place empty; the following ones keep theirs, since the place
    // comes from j.
    if (!periode) continue;
    const double gauche = r.left() + static_cast<double>(j) * largeur;
    const QRectF boite(gauche + marge, r.top() + h / 6, largeur / 5, h - h / 3);
    BoitePeriode(b, boite, periode->Couleur, periode->Abreviation.str(), k.NoirEtBlanc);
    const QRectF nom(boite.right() + marge, r.top(), gauche + largeur - boite.right() - marge, h);
    b.DefinirPolice(Qt::black, false);
    b.EcrireTexte(nom, Qt::AlignLeft | Qt::AlignVCenter, WinPeriode::LibellePeriode(p), true, ".");
  }
}

void DessinerPeriodes(TQRVCLBande& b, const TContexte& k, const TLigne& l, const QRectF& r) {
  // A coloured line is a plain filled cell without period boxes.
  if (l.CouleurFond != BlancRC) {
    b.RemplirFond(r, VersQColor(l.CouleurFond));
    b.TracerBordures(r, Cotes::Tous);
    return;
  }
  b.RemplirFond(r, Qt::white);
  b.TracerBordures(r, Cotes::Tous);
  // The count is held to the size of the case table, which the loop indexes, and zero leaves
  // before the division of the width.
  const std::uint32_t n = std::min<std::uint32_t>(l.NombreCases, RC::NombreCasesPeriodes);
  if (n == 0) return;
  const double largeur = r.width() / n, h = r.height();
  for (std::uint32_t i = 0; i < n; ++i) {
    const RC::TCasePeriode& c = l.Periodes[i];
    // A white case keeps its width but shows nothing, so the same period stays at the same place
    // from one line to the next.
    if (c.Couleur == BlancRC) continue;
    const double gauche = r.left() + i * largeur;
    const QRectF boite(gauche + h / 8, r.top() + h / 6, largeur - h / 8, h - h / 3);
    BoitePeriode(b, boite, c.Couleur, c.Abreviation, k.NoirEtBlanc);
  }
}

// Draws one cell of a course or total line. The resource column may spread over its neighbours, so
// the columns it covers must leave their place untouched on those lines.
void DessinerLigne(TQRVCLBande& b, TQRVCLReport& report, const TContexte& k, const TLigne& l,
                   RC::TColonne c, int position, const QRectF& r) {
  const Qt::Alignment gauche = Qt::AlignLeft | Qt::AlignVCenter;
  const Qt::Alignment droite = Qt::AlignRight | Qt::AlignVCenter;
  // Figures take the resource's text colour in the variants that ask for it, else black.
  const TCouleur chiffres = k.Definition.TexteChiffresCouleurRessource ? l.CouleurTexteRessource : 0;
  switch (c) {
    case RC::ColRessource: {
      // A line at the resource's level or above it has its text spread over four columns, its own
      // and the three to its right.
      const bool total = l.Niveau <= RC::NiveauRessource;
      const QRectF zone = total ? b.RectColonnes(r, position, position + 3) : r;
      // The resource is repeated at the top of each page only.
      const std::string texte = l.Niveau == RC::NiveauCours && !l.DebutPage ? std::string() : l.TexteRessource;
      // A course line gets its left and right sides only, so the cells of one resource read as a
      // single tall cell; the top and bottom are added below where that cell begins or is cut.
      Cellule(b, zone, l.CouleurFond, l.CouleurTexteRessource, l.Gras, l.Italique, gauche, texte, true,
              total ? Cotes::Tous : Cotes::Gauche | Cotes::Droite);
      // The line's rank in its page. With 40 lines a page, Compteur 40 or 80 gives 0, the foot of
      // the page. With a legend of 3 lines the courses also close at rank 36, as for Compteur 76,
      // which leaves 4 lines under it.
      const std::int64_t m = static_cast<std::int64_t>(l.Compteur) % k.L;
      if (l.DebutPage) b.TracerBordures(zone, Cotes::Haut);
      if (l.FinRessource || m == 0 || (k.Disposition.AvecLegende && m == k.L - k.LignesLegende - 1))
        b.TracerBordures(zone, Cotes::Bas);
      return;
    }
    case RC::ColMatiere:
    case RC::ColModalite:
    case RC::ColAutres: {
      // Nothing is painted, not even a white fill, so that a text spread from the resource column
      // stays visible.
      if (l.Niveau < k.Definition.NiveauDetail || l.CouleurFond == FondSansDetail) return;
      if (c == RC::ColModalite && l.CoEnseignement && k.Definition.ImageCoEnseignement) {
        // Cellule is not used here because the picture has to go between the fill and the text:
        // before the fill it would be erased.
        b.RemplirFond(r, VersQColor(l.CouleurFond));
        static const QImage image =
            Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "CoursCoEnseignement");
        // Without the picture the text alone is printed. The picture sits in a square as wide as
        // the line is high, at the right end of the cell, reduced to 0.8 of it.
        if (!image.isNull()) {
          const QRectF carre(r.right() - r.height(), r.top(), r.height(), r.height());
          report.DessinerImage(b, TQRVCLReport::CarreCentre(carre, 0.8), QColor(), image);
        }
        b.DefinirPolice(VersQColor(l.CouleurTexteDetail), l.Gras);
        b.DefinirItalique(l.Italique);
        b.EcrireTexte(r, gauche, l.TexteModalite, false);
        b.DefinirItalique(false);
        b.TracerBordures(r, Cotes::Tous);
        return;
      }
      const std::string& t = c == RC::ColMatiere    ? l.TexteMatiere
                             : c == RC::ColModalite ? l.TexteModalite
                                                    : l.TexteAutresRessources;
      // The modality's text is the one of the three written without the cutting option.
      Cellule(b, r, l.CouleurFond, l.CouleurTexteDetail, l.Gras, l.Italique, gauche, t,
              c != RC::ColModalite, Cotes::Tous);
      return;
    }
    case RC::ColPeriodes: DessinerPeriodes(b, k, l, r); return;
    case RC::ColAlternance:
      Cellule(b, r, l.CouleurFond, chiffres, l.Gras, l.Italique, gauche, l.TexteAlternance, false, Cotes::Tous);
      return;
    case RC::ColDuree:
    case RC::ColHebdo:
    case RC::ColAnnuel:
    case RC::ColPonderation:
    case RC::ColHebdoPondere:
    case RC::ColAnnuelPondere: {
      // The six figure columns differ by their text alone; a reference is enough, as the strings
      // belong to the line being drawn.
      const std::string& t = c == RC::ColDuree          ? l.TexteDuree
                             : c == RC::ColHebdo        ? l.TexteHebdo
                             : c == RC::ColAnnuel       ? l.TexteAnnuel
                             : c == RC::ColPonderation  ? l.TextePonderation
                             : c == RC::ColHebdoPondere ? l.TexteHebdoPondere
                                                        : l.TexteAnnuelPondere;
      Cellule(b, r, l.CouleurFond, chiffres, l.Gras, l.Italique, droite, t, false, Cotes::Tous);
      return;
    }
    default: return;
  }
}

std::string Encadre(const char* cle) { return " " + Traduire(cle) + " "; }

}  // namespace ImpressionRessourceCours

namespace FicImpRessourceCours {

using namespace ImpressionRessourceCours;

// Writes the options as a record of fixed size: a flag, the title's length, LongueurTitre bytes
// for the title padded with zeros, a flag. The title "Cours" gives 5 in byte 1 and fills bytes 2
// to 6. OptionsDOctets reads the same places, so the two change together.
std::vector<std::uint8_t> OctetsOptions(const TOptions& o) {
  std::vector<std::uint8_t> v(3 + LongueurTitre, 0);
  v[0] = o.UnePageParRessource ? 1 : 0;
  // The title has to be cut before the copy, which checks no bound: a longer one would run over
  // the last flag and past the record.
  const std::string t = LignesImpression::Coupe(o.TitrePage, LongueurTitre);
  v[1] = static_cast<std::uint8_t>(t.size());
  std::copy(t.begin(), t.end(), v.begin() + 2);
  v[2 + LongueurTitre] = o.PeriodeDansLeTitre ? 1 : 0;
  return v;
}

// Both options on, and a title made from the variant's word for its resource.
std::vector<std::uint8_t> OptionsParDefaut(RC::TVariante v) {
  const RC::TDefinitionVariante& d = RC::Definition(v);
  return OctetsOptions({true, Traduire("FicImpCoursDeRessourceLesCoursPar") + " " + Traduire(d.CleMotRessource), true});
}

TOptions OptionsDOctets(RC::TVariante v, const std::vector<std::uint8_t>& octets) {
  // A record too short, or with a title length beyond its room, is replaced as a whole by the
  // defaults. The call to itself stops there, since OctetsOptions gives the full size and a title
  // already cut.
  if (octets.size() < 3 + LongueurTitre || octets[1] > LongueurTitre) return OptionsDOctets(v, OptionsParDefaut(v));
  TOptions o;
  o.UnePageParRessource = octets[0] != 0;
  o.TitrePage.assign(octets.begin() + 2, octets.begin() + 2 + octets[1]);
  o.PeriodeDansLeTitre = octets[2 + LongueurTitre] != 0;
  return o;
}

}  // namespace FicImpRessourceCours

namespace IRC = ImpressionRessourceCours;
namespace RC = WinImpRessourceCours;
using Traduction::Traduire;

// The order matters: the record is looked up before the panel is set up, the options are decoded
// before the title and the boxes show them, and the hooks for closing and building come last.
TFicheImpRessourceCours::TFicheImpRessourceCours(RC::TVariante variante, QWidget* parent)
    : TXeSkinFormImpression(parent), variante_(variante) {
  namespace F = FicImpRessourceCours;
  const RC::TDefinitionVariante& d = RC::Definition(variante);
  if (RC::SeulementIntegres(variante)) MessageImpossible = Traduire(d.CleAucuneDonnee);
  // Without a record of its own the print takes its defaults, whatever the
  // panel saves of its settings meanwhile.
  const std::optional<TParametresImpression> lu = ParametresImpression::Lire(d.NumeroImpression);
  // A record counts as this print's own if the settings in it carry the same print number.
  const bool enregistre =
      lu && ParametresImpression::LireReglages(*lu).Numero == static_cast<std::uint32_t>(d.NumeroImpression);
  // Hung before Regler, so that it is in place should the panel initialise its settings there.
  Imprimante->OnInitialiserLesParametres = [this] {
    Imprimante->SetEnteteAffichage(true);
    Imprimante->SetPiedAffichage(false);
    Imprimante->SetA_PiedPage(XeSkinFormImpression::NomEtablissement());
    Imprimante->SetImprimerTraitSeparation(false);
  };
  // With several periods the window is 20 higher, which makes room for the second check box.
  const bool periodes = RC::PlusieursPeriodes();
  Regler(d.NomFiche, d.CleTitreFenetre, 553, periodes ? 460 : 440, d.NumeroImpression, true);
  const std::string titre = Traduire("FicImpCoursDeRessourceLesCoursPar") + " " + Traduire(d.CleMotRessource);
  Imprimante->SetA_Titre(titre);
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  // Bytes read from the panel go through the same checks as the defaults, so a damaged record ends
  // in default options. Without a record the defaults are saved at once.
  options_ = enregistre ? F::OptionsDOctets(variante, Imprimante->LireOptions(F::OptionsParDefaut(variante)))
                        : F::OptionsDOctets(variante, F::OptionsParDefaut(variante));
  if (!enregistre) EnregistrerOptions();
  Imprimante->SetA_TitrePage(options_.TitrePage);
  Imprimante->DefinirNombreSelection(RC::NombreRessources(variante, 2));
  Imprimante->DefinirNombreExtraction(RC::NombreRessources(variante, 1));
  Imprimante->DefinirNombreTout(RC::NombreRessources(variante, 0));

  GroupBoxOptions = new QGroupBox(VersQString(IRC::Encadre("FicImpCoursDeRessourceOptions")), this);
  GroupBoxOptions->setObjectName(QStringLiteral("GroupBoxOptions"));
  auto* v = new QVBoxLayout(GroupBoxOptions);
  UnePageParRessource =
      new QCheckBox(VersQString(Traduire("FicImpCoursDeRessourceUnePageParRessource")), GroupBoxOptions);
  UnePageParRessource->setObjectName(QStringLiteral("UnePageParRessource"));
  CheckBoxPeriodeDansLeTitre =
      new QCheckBox(VersQString(Traduire("FicImpCoursDeRessourceAjouterNomPeriode")), GroupBoxOptions);
  CheckBoxPeriodeDansLeTitre->setObjectName(QStringLiteral("CheckBoxPeriodeDansLeTitre"));
  v->addWidget(UnePageParRessource);
  v->addWidget(CheckBoxPeriodeDansLeTitre);
  // The boxes are set before the handlers are connected, and clicked is not emitted by setChecked,
  // so showing the stored options saves nothing.
  UnePageParRessource->setChecked(options_.UnePageParRessource);
  CheckBoxPeriodeDansLeTitre->setChecked(options_.PeriodeDansLeTitre);
  // With a single period the box is hidden but its stored option is kept; Preparer tests the
  // number of periods as well, so the hidden option has no effect.
  CheckBoxPeriodeDansLeTitre->setVisible(periodes);
  connect(UnePageParRessource, &QCheckBox::clicked, this, [this] { UnePageParRessourceClick(); });
  connect(CheckBoxPeriodeDansLeTitre, &QCheckBox::clicked, this, [this] { CheckBoxPeriodeDansLeTitreClick(); });
  Imprimante->AjouterGroupeOptions(GroupBoxOptions);

  // The check boxes save at each click, while the title is taken from the panel on closing, cut to
  // what the record can hold.
  AvantFermeture = [this] {
    options_.TitrePage = LignesImpression::Coupe(Imprimante->A_TitrePage(), F::LongueurTitre);
    EnregistrerOptions();
  };
  Construire = [this](TQRVCLReport& report) { return Preparer(report); };
}

void TFicheImpRessourceCours::UnePageParRessourceClick() {
  options_.UnePageParRessource = UnePageParRessource->isChecked();
  EnregistrerOptions();
}

void TFicheImpRessourceCours::CheckBoxPeriodeDansLeTitreClick() {
  options_.PeriodeDansLeTitre = CheckBoxPeriodeDansLeTitre->isChecked();
  EnregistrerOptions();
}

void TFicheImpRessourceCours::EnregistrerOptions() {
  Imprimante->EnregistrerOptions(FicImpRessourceCours::OctetsOptions(options_));
}

// Returns the number of lines to print, or -1 when the page is too short, after telling the user.
// The steps depend on each other: layout, then legend, then page length, then lines, then title
// and hooks.
int TFicheImpRessourceCours::Preparer(TQRVCLReport& report) {
  // Shared with the hooks below, which capture it by value: the lines and the legend stay alive
  // after this method returns, as long as the report keeps the hooks.
  auto k = std::make_shared<IRC::TContexte>();
  k->Definition = RC::Definition(variante_);
  const bool plusieurs = RC::PlusieursPeriodes();
  k->Disposition = RC::Disposition(variante_, plusieurs, RC::AnneeAffichee(), RC::CoursDeployes(variante_));
  k->NoirEtBlanc = !report.Couleur;
  k->DeuxLignes = plusieurs;
  // Built before the parameters, because its size tells how many lines to reserve at the foot of
  // the page.
  if (k->Disposition.AvecLegende) k->Legende = RC::ConstruireLegende();
  report.CoeffHauteurLigne = 1.2;
  // One more fixed line with several periods, for the weekly and annual headings under their group
  // title; it has to agree with DeuxLignes.
  report.LignesFixes = plusieurs ? 2 : 1;
  report.ImprimeEnteteDePage = true;
  report.ImprimePiedDePage = false;
  report.TraitSeparation = false;
  // Called after the line height and the fixed lines are set, and before LignesParPage is read.
  report.CalculerLignesParPage();
  RC::TParametres p;
  p.Variante = variante_;
  p.Choix = Imprimante->Choix();
  p.UnePageParRessource = UnePageParRessource->isChecked();
  p.AvecLegende = k->Disposition.AvecLegende;
  p.LignesLegende = static_cast<std::int32_t>(k->Legende.size());
  const int parPage = static_cast<int>(report.LignesParPage);
  if (parPage < RC::LignesParPageMinimum(p)) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  k->L = parPage;
  k->LignesLegende = p.LignesLegende;
  // The store gets the same page length as k->L; if they differed, the borders of the resource
  // column would close at other lines than the page breaks.
  k->Impression.Lignes = RC::TLignesImpRessourceCours(parPage);
  // The building captures by reference and the count is read at the end of this method, so it has
  // to be finished when this call returns.
  Patience::ExecuterEnPatientant(Traduire("FicEtatTraitementEnCours"),
                                 [&] { RC::ConstruireLignes(p, k->Impression.Lignes); });
  std::string titre = Imprimante->A_TitrePage();
  report.TitrePage = titre;
  if (plusieurs && options_.PeriodeDansLeTitre) {
    // The title names the selected period unless none is selected or the whole year is displayed;
    // both of these give the text for the complete year.
    const std::string periode = WinDomaine::PeriodeSelectionnee != 0 && !RC::AnneeAffichee()
                                    ? WinPeriode::LibellePeriode(WinDomaine::PeriodeSelectionnee)
                                    : Traduire("WinPeriodeAnneeComplete");
    report.TitrePage = WinImpListeColonneImpression::TitreAvecPeriode(titre, periode);
    // The panel's title wins when the report is prepared: it takes the
    // period for this print only, never saved as the user's title.
    const QSignalBlocker sansEnregistrement(Imprimante->EditTitrePage);
    Imprimante->SetA_TitrePage(report.TitrePage);
  }
  report.OnLire = [k](TQRVCLReport&, std::uint32_t ligne) { k->Impression.Lire(static_cast<int>(ligne)); };
  // The widths come from the report's printable width, so the columns are cleared and computed
  // again each time the hook runs.
  report.OnDefinirColonne = [k](TQRVCLReport& r, TQRVCLBande& bande) {
    bande.ViderColonnes();
    int position = 0;
    for (const RC::TColonneImp& c : RC::Colonnes(r.LargeurImprimable, k->Disposition)) {
      // Counted from 1, in the order of the layout; the drawing uses it to spread a cell over the
      // columns that follow.
      ++position;
      const RC::TColonne colonne = c.Colonne;
      // The method keeps its own copy of the column's code, as c ends with the loop, and a share
      // of the context.
      bande.AjouterColonneMethode(
          0, 255, c.Largeur,
          [k, colonne](TQRVCLBande& b, std::uint32_t, TEtatLigne& etat, QPainter&, const QRectF& rect,
                       std::intptr_t pos) {
            if (etat.EstLigneFixe) {
              // The band's position counts from 1 and CleEntete expects 0 or 1, hence the
              // subtraction.
              IRC::DessinerEntete(b, *k, colonne, static_cast<int>(pos), b.Position() - 1, rect);
              return;
            }
            // A line not read, or a store without a current line, leaves the cell blank.
            if (!etat.LigneLue || !k->Impression.Courante) return;
            const IRC::TLigne& l = *k->Impression.Courante;
            if (l.Genre >= 1) {
              // One column draws the legend for the whole band; if each did, the same line would
              // be painted once per column.
              if (colonne == RC::ColLegende) IRC::DessinerLegende(b, *k, l, rect);
              return;
            }
            if (l.Genre == RC::LigneCours)
              IRC::DessinerLigne(b, b.Report(), *k, l, colonne, static_cast<int>(pos), rect);
          },
          position);
    }
  };
  return static_cast<int>(k->Impression.Lignes.Nombre());
}

}  // namespace zem
