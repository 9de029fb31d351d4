/*
 * Prints the weights of the subjects of the classes selected in the weights display. The form's
 * Construire callback reads that display again at each print, turns the selection into classes and
 * the limits into legend texts, and hands both to Preparer. Preparer sets the report up and has
 * ConstruireLignes lay out every row beforehand, padding included, so that row numbers match page
 * positions. The report's callbacks then fetch one row at a time and draw it cell by cell from the
 * row's Genre. The options are saved at each click, and a period added to the panel's title is
 * taken off again before the next print or at closing.
 */
#include "print/lists/FicImpRessourceMatierePoids.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "framework/Times.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinDomaine.h"
#include "print/framework/VclQrBande.h"
#include "print/framework/VclQrReport.h"
#include "print/lists/WinImpListeColonneImpression.h"
#include "print/plannings/WinImpression.h"
#include "solver/base/PoidsDeLaBase.h"
#include "solver/placement/poids/FicPoidsMa.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/controls/graphpan.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XeSkinData.h"

namespace zem {

// Named, not anonymous: the unit is compiled with its neighbours in one batch.
namespace ImpressionMatierePoids {

using Traduction::Traduire;

// The keys are looked up as written, accents included: the one ending in "Journée" must keep the
// same spelling here and in DessinerCellule.
const Traduction::TTexte TextesImpMatierePoids[] = {
    {"FicImpRessourceMatierePoidsTitreFenetre", "Impression des poids pédagogiques"},
    {"FicImpRessourceMatierePoidsTitre", "Poids pédagogiques des matières"},
    {"FicImpRessourceMatierePoidsOptions", "Options"},
    {"FicImpRessourceMatierePoidsUnTableauParClasse", "Une classe par page"},
    {"FicImpRessourceMatierePoidsPeriodeDansLeTitre", "Période dans le titre"},
    {"FicImpRessourceMatierePoidsPedagogiqueMaximumPourUnEleve",
     "Poids pédagogique maximum pour un élève :"},
    {"FicImpRessourceMatierePoidsMatin", "Matin"},
    {"FicImpRessourceMatierePoidsApresMidi", "Après-midi"},
    {"FicImpRessourceMatierePoidsJournée", "Journée"},
    {"FicImpRessourceMatierePoidsSemaine", "Semaine"},
    {"WinImpressionPourImprimerPoidsPedagogiques",
     "Pour imprimer les poids pédagogiques, sélectionnez au moins une classe."},
};

using VclQrBande::Argent;

// The texts of every trailer row: the same for the whole print.
struct TImpressionPoids : TImpressionLignes<TLigneImpPoids> {
  // Kept beside the rows because a legend row holds only the marker "Legende1" or "Legende2"; its
  // words come from here when it is drawn.
  FicImpRessourceMatierePoids::TLimitesImp Limites;
};

// Draws one cell of a row; columns count from 1. Column 1 also draws whatever spans several
// columns (legend, class name, maximum), so the other columns draw nothing on those rows. A row of
// Genre 1, or a trailer row without a legend, stays blank.
void DessinerCellule(TQRVCLReport& report, TQRVCLBande& b, const QRectF& r, const TLigneImpPoids& l,
                     int colonne, const FicImpRessourceMatierePoids::TLimitesImp& lim) {
  const int n = b.RecupereNombreColonnes();
  const Qt::Alignment gauche = Qt::AlignLeft | Qt::AlignTop;
  const Qt::Alignment droite = Qt::AlignRight | Qt::AlignTop;
  if (colonne == 1) {
    const QRectF tout = b.RectColonnes(r, 1, n);
    if (l.Legende == "Legende1") {
      b.DefinirPolice(Qt::black, true);
      b.EcrireTexte(tout, gauche, lim.Titre, false);
    } else if (l.Legende == "Legende2") {
      b.DefinirPolice(Qt::black, false);
      // The four limits on one line, each label followed by its value. The labels are parameters
      // so that the same layout can be tried with long labels, then with short ones.
      const auto texte = [&](const std::string& m, const std::string& a, const std::string& j,
                             const std::string& s) {
        const std::string six(6, ' ');
        return "  " + m + " " + lim.ValeurMatin + six + a + " " + lim.ValeurApresMidi + six + j + " " +
               lim.ValeurJournee + six + s + " " + lim.ValeurSemaine;
      };
      std::string t = texte(lim.Matin, lim.ApresMidi, lim.Journee, lim.Semaine);
      // The width of two "i" is kept as a margin. When the long labels of the display go past it,
      // the line is composed again with this print's shorter labels.
      if (b.LargeurTexte(t) > tout.width() - 2 * b.LargeurTexte("i"))
        t = texte(Traduire("FicImpRessourceMatierePoidsMatin"), Traduire("FicImpRessourceMatierePoidsApresMidi"),
                  Traduire("FicImpRessourceMatierePoidsJournée"), Traduire("FicImpRessourceMatierePoidsSemaine"));
      b.EcrireTexte(tout, gauche, t, false);
    }
    // Columns 1 to 6 hold the table; the seventh is only the width left over, so the class's name
    // and maximum stop before it.
    const QRectF six = b.RectColonnes(r, 1, std::min(6, n));
    if (l.Genre == 2) {
      b.RemplirFond(six, Qt::white);
      b.DefinirPolice(Qt::black, true);
      b.EcrireTexte(six, gauche, l.NomClasse);
    } else if (l.Genre == 3) {
      b.RemplirFond(six, Qt::white);
      b.DefinirPolice(l.HorsLimite ? QColor(Qt::red) : QColor(Qt::black), false);
      b.EcrireTexte(six, droite,
                    Traduire("FicImpRessourceMatierePoidsPedagogiqueMaximumPourUnEleve") + " " +
                        l.MaximumClasse);
      b.TracerBordures(six, Cotes::Bas);
    } else if (l.Genre == 4) {
      // In black and white the colour column has no width, so there is no palette picture to draw.
      if (r.width() <= 0) return;
      report.DessinerImage(b, TQRVCLReport::CarreCentre(r, 0.8), Qt::white,
                           Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png,
                                                               "PaletteDesCouleurs"));
      b.TracerBordures(r, Cotes::Tous);
    } else if (l.Genre >= 5 && report.Couleur && r.width() > 0) {
      b.RemplirFond(r, VersQColor(static_cast<std::uint32_t>(l.Couleur)));
      b.TracerBordures(r, Cotes::Tous);
    }
    return;
  }
  // Only the filler column comes after the sixth. This test also keeps the indexes `colonne - 2`
  // below within 0 to 4, as column 1 has already returned.
  if (colonne > 6) return;
  if (l.Genre == 4) {
    static const char* const cles[] = {"FicPoidsMaCode", "FicPoidsMaLibelle", "FicPoidsMaPoids",
                                       "FicPoidsMaDuree", "FicPoidsMaTotal"};
    b.DessinerCellule(r, Argent, Qt::black, true, false, Qt::AlignCenter | Qt::AlignTop,
                      Traduire(cles[colonne - 2]));
  } else if (l.Genre >= 5) {
    // Same order as the titles above: column 2 is the code, column 6 the total. The code and the
    // label are aligned left, the three figures right.
    const std::string* textes[] = {&l.Code, &l.Libelle, &l.Niveau, &l.Duree, &l.Total};
    b.DessinerCellule(r, Qt::white, Qt::black, false, false, colonne <= 3 ? gauche : droite,
                      *textes[colonne - 2]);
  }
}

// A limit of 0 means that there is none, so it is shown as a word and not as a figure.
std::string LimiteTexte(std::int32_t v) { return v != 0 ? std::to_string(v) : Traduire("FicPoidsMaAucune"); }

}  // namespace ImpressionMatierePoids

namespace FicImpRessourceMatierePoids {

using namespace ImpressionMatierePoids;

// The place of each byte is the saved format: OptionsDOctets reads them back by position, so a new
// option must go at the end.
std::vector<std::uint8_t> OctetsOptions(const TOptions& o) {
  return {static_cast<std::uint8_t>(o.ClasseParPage ? 1 : 0),
          static_cast<std::uint8_t>(o.PeriodeDansLeTitre ? 1 : 0)};
}

// With fewer than two bytes the defaults of TOptions stand; bytes after the second are ignored.
TOptions OptionsDOctets(const std::vector<std::uint8_t>& octets) {
  TOptions o;
  if (octets.size() >= 2) {
    o.ClasseParPage = octets[0] != 0;
    o.PeriodeDansLeTitre = octets[1] != 0;
  }
  return o;
}

// The half-day and day limits come from the base, but the week's is given by the caller, which
// takes it from the display's data.
TLimitesImp LimitesDeLaBase(std::int32_t semaine) {
  const TLimitesPoidsPedagogiques l = PoidsDeLaBase::Limites();
  TLimitesImp t;
  t.Titre = Traduire("FicPoidsMaLimitesTitre");
  t.Matin = Traduire("FicPoidsMaLimiteMatin");
  t.ValeurMatin = LimiteTexte(l.LimiteMatin);
  t.ApresMidi = Traduire("FicPoidsMaLimiteApMidi");
  t.ValeurApresMidi = LimiteTexte(l.LimiteApresMidi);
  t.Journee = Traduire("FicPoidsMaLimiteJournee");
  t.ValeurJournee = LimiteTexte(l.LimiteJournee);
  t.Semaine = Traduire("FicPoidsMaLimiteSemaine");
  t.ValeurSemaine = LimiteTexte(semaine);
  return t;
}

// The weights are a set of bits, one per weight. `poids & (poids - 1)` clears the lowest bit, so
// anything left means several weights: 12 & 11 = 8 gives "XXX", while 8 & 7 = 0 gives the single
// weight as a number. An empty set gives an empty text.
std::string TexteNiveau(TEnsemblePoids poids) {
  if (poids == 0) return {};
  if ((poids & (poids - 1)) != 0) return "XXX";
  return std::to_string(WinPoidsMa::PoidsLePlusFort(poids));
}

// Adding 59 before the division rounds up to the hour: weight 3 for 50 minutes is 150, and 209 /
// 60 gives "3". A negative highest weight counts as 0, and the product is computed on 64 bits.
std::string TexteTotal(const TPoidsMatiere& m) {
  const std::int64_t w = std::max(WinPoidsMa::PoidsLePlusFort(m.Poids), 0);
  const std::int64_t minutes = w * m.Duree;
  return std::to_string(minutes > 0 ? (minutes + 59) / 60 : 0);
}

// Generates rows one at a time, each being a header, subject or trailer row according to the line
// reached on the page. Blank trailer rows push a block to the next page, so the rows must stay
// contiguous and be printed with the same number of lines per page.
bool ConstruireLignes(TLignesImpression<TLigneImpPoids>& lignes, const std::vector<TClasseImp>& classes,
                      bool classeParPage) {
  const int P = lignes.LignesParPage();
  if (P < LignesParPageMinimum) return false;
  int L = 1;  // the line of the page for the next row
  // The number of the last subject row, for this print only: carried over
  // from an earlier print, it would put the legend on the wrong rows.
  std::uint32_t dernierSujet = 0;
  for (std::size_t k = 0; k < classes.size(); ++k) {
    const TClasseImp& c = classes[k];
    const int N = static_cast<int>(c.Matieres.size());
    // S counts the subjects placed, B the rows generated for this class, trailer rows included,
    // and H the rows of the header in progress. `complet` says that a whole header stands above on
    // this page, `fin` that the class may stop here.
    int S = 0, B = 0, H = 0;
    bool complet = false, fin = false;
    const bool derniere = k + 1 == classes.size();
    const auto generer = [&] {
      ++B;
      TLigneImpPoids r;
      r.HorsLimite = c.HorsLimite;
      const bool tient = L - H <= P - N - 5;
      // Too long even from the top of a page: with 40 lines, 34 subjects still fit after the
      // header (4 + 34 = 38), 35 do not.
      const bool tropLong = N + 6 > P;
      const bool place = P - L + H > 7;
      const std::uint32_t numero = lignes.Nombre() + 1;
      if ((L <= 4 || B <= 4) && (tient || (tropLong && place))) {
        // At the top of a page the line gives the header row, since B may already have counted
        // trailer rows or a previous page. Lower down the header starts with the class's first
        // row, so B gives it.
        r.Genre = L <= 4 ? L : B;
        r.NomClasse = c.Nom;
        r.MaximumClasse = c.Maximum;
        fin = false;
        // The fourth row completes the header and clears the count, ready for a header repeated on
        // another page.
        if (++H == 4) {
          complet = true;
          H = 0;
        }
      } else if (S < N && complet && L <= P - 2) {
        const TPoidsMatiere& m = c.Matieres[static_cast<std::size_t>(S++)];
        // At least four header rows came before, so B is 5 or more here, which is what marks a
        // subject row.
        r.Genre = B;
        r.NomClasse = c.Nom;
        r.MaximumClasse = c.Maximum;
        r.Couleur = m.Couleur;
        r.Code = m.Code;
        r.Libelle = m.Libelle;
        r.Niveau = TexteNiveau(m.Poids);
        r.Duree = TCustomTime::DureeEnChaine(m.Duree, false, !Times::Reglages().SaisieEnMinutes);
        r.Total = TexteTotal(m);
        dernierSujet = numero;
      } else {
        // Two blank rows separate the last subject from the legend. Between two classes, or at a
        // page break inside a class, a header normally comes before the third row, so the legend
        // shows after the last class or on each page when every class has its own.
        if (numero == dernierSujet + 3) r.Legende = "Legende1";
        if (numero == dernierSujet + 4) r.Legende = "Legende2";
        r.Genre = L > P - 2 ? P - 2 - L : GenreAutre;
        // A class followed by another may stop after one trailer row, which separates the blocks;
        // the last one goes on to the bottom of its page.
        fin = L == P || (classes.size() > 1 && !derniere);
        // Subjects still to come must wait for a new header, hence for the next page.
        complet = false;
      }
      lignes.Ajouter(std::move(r));
      L = L == P ? 1 : L + 1;
    };
    // One class per page pads until the line count is back to 1, so the next class starts at the
    // top. Otherwise the class ends on a trailer row with `fin` set, once its subjects are all
    // placed.
    if (classeParPage)
      while (!(L == 1 && S >= N)) generer();
    else
      while (!(fin && S >= N)) generer();
  }
  return true;
}

// The five text columns need 155 times the font size, plus 80 for the colour. For a width of 1900
// in colour, size 10 needs 1630 and leaves 270 to the last column; size 12 needs 1940, so the
// remaining 1820 are shared instead, 48% to the label and 13% to each of the others.
std::vector<double> Colonnes(double W, double s, bool couleur) {
  const double C = couleur ? 80 : 0;
  const double besoin = 155 * s + C;
  if (W >= besoin) return {C, 20 * s, 75 * s, 20 * s, 20 * s, 20 * s, W - besoin};
  const double u = W - C;
  return {C, 0.13 * u, 0.48 * u, 0.13 * u, 0.13 * u, 0.13 * u, 0};
}

std::vector<TClasseImp> ClassesDuPoids(const TFichePoidsMatieres& fiche) {
  std::vector<TClasseImp> classes;
  const TDonneesPoids* d = fiche.Donnees();
  if (!d) return classes;
  for (int i = 1; i <= fiche.ListePoMaClasses->NombreLignesSelectionnees(); ++i) {
    const int rang = fiche.ListePoMaClasses->LigneSelectionnee(i);
    // Ranks count from 1. One outside the data's classes is skipped, and testing for less than 1
    // first keeps a negative rank from being cast to a huge index.
    if (rang < 1 || static_cast<std::size_t>(rang) > d->Classes().size()) continue;
    const TPoidsClasse& pc = d->Classes()[static_cast<std::size_t>(rang - 1)];
    classes.push_back({pc.Nom, fiche.TextePoidsClasse(rang), pc.HorsLimite,
                       d->MatieresDesClasses({pc.Classe}, d->ModeTri())});
  }
  return classes;
}

// Each caller's title is kept when there is one. The rows are laid out for the number of lines
// computed here, so a setting that changes the page's height must come before
// CalculerLignesParPage.
int Preparer(TQRVCLReport& report, const std::vector<TClasseImp>& classes, const TLimitesImp& limites,
             const TOptions& options) {
  report.CoeffHauteurLigne = 1.0;
  report.LignesFixes = 1;
  report.ImprimeEnteteDePage = true;
  report.ImprimePiedDePage = false;
  report.TraitSeparation = false;
  if (report.TitrePage.empty()) report.TitrePage = Traduire("FicImpRessourceMatierePoidsTitre");
  report.CalculerLignesParPage();
  const int parPage = static_cast<int>(report.LignesParPage);
  if (parPage < LignesParPageMinimum) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  // Shared by the report's callbacks, which run after this function has returned: their copies of
  // the pointer keep the rows and the limits alive.
  auto impression = std::make_shared<TImpressionPoids>();
  impression->Lignes = TLignesImpression<TLigneImpPoids>(parPage);
  impression->Limites = limites;
  Patience::ExecuterEnPatientant(Traduire("FicEtatTraitementEnCours"), [&] {
    // The result can be ignored, as the same minimum of lines was checked above.
    ConstruireLignes(impression->Lignes, classes, options.ClasseParPage);
  });
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) {
    impression->Lire(static_cast<int>(ligne));
  };
  report.OnDefinirColonne = [impression](TQRVCLReport& r, TQRVCLBande& bande) {
    bande.ViderColonnes();
    const std::vector<double> largeurs = Colonnes(r.LargeurImprimable, r.TaillePolice, r.Couleur);
    // The widths depend on the font size and on colour, so they are computed when the report asks
    // for its columns. The cell callback holds the report by reference and must not outlive it.
    for (std::size_t i = 0; i < largeurs.size(); ++i)
      bande.AjouterColonneMethode(
          0, 255, largeurs[i],
          [impression, &r](TQRVCLBande& b, std::uint32_t, TEtatLigne& etat, QPainter&, const QRectF& rect,
                           std::intptr_t colonne) {
            if (!etat.EstLigneDonnee || !etat.LigneLue || !impression->Courante) return;
            DessinerCellule(r, b, rect, *impression->Courante, static_cast<int>(colonne),
                            impression->Limites);
          },
          static_cast<std::intptr_t>(i + 1));
  };
  return static_cast<int>(impression->Lignes.Nombre());
}

// Registers the texts and the form's entry; the form is only created when that entry is launched.
void Initialiser() {
  Traduction::AjouterTextes(TextesImpMatierePoids);
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpRessourceMatierePoids>(
          "TFicheImpRessourceMatierePoids",
          [](TFicheImpRessourceMatierePoids& f) { f.ExecuterEtLancer(); }),
      "ZEM", "MAT", "POIDS");
}

}  // namespace FicImpRessourceMatierePoids

using namespace ImpressionMatierePoids;

TFicheImpRessourceMatierePoids::TFicheImpRessourceMatierePoids(QWidget* parent)
    : TXeSkinFormImpression(parent) {
  namespace F = FicImpRessourceMatierePoids;
  // Without a weights display holding data and a selected class there is nothing to print, and the
  // message says what to select.
  const TFichePoidsMatieres* poids = FicPoidsMa::FichePoidsMatieres;
  if (!poids || !poids->Donnees() || poids->ListePoMaClasses->NombreLignesSelectionnees() == 0)
    MessageImpossible = Traduire("WinImpressionPourImprimerPoidsPedagogiques");
  const bool periodes = WinPeriode::NombreDePeriodes() > 1;
  Imprimante->OnInitialiserLesParametres = [this] {
    Imprimante->SetSelectionPortrait(true);
    Imprimante->SetEnteteAffichage(true);
    Imprimante->SetPiedAffichage(false);
    Imprimante->SetA_TitrePage(Traduire("FicImpRessourceMatierePoidsTitre"));
    Imprimante->SetA_PiedPage(XeSkinFormImpression::NomEtablissement());
    Imprimante->SetImprimerTraitSeparation(false);
  };
  Regler("FicheImpRessourceMatierePoids", "FicImpRessourceMatierePoidsTitreFenetre", 553,
         periodes ? 420 : 400, F::NumeroImpression, false);
  Imprimante->SetA_Titre(Traduire("FicImpRessourceMatierePoidsTitre"));
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  // The bytes of the default options serve as the default for the reading. This comes before the
  // check boxes, which take their state from the result.
  options_ = F::OptionsDOctets(Imprimante->LireOptions(F::OctetsOptions(F::TOptions{})));

  GroupBoxMiseEnPage =
      new QGroupBox(VersQString(" " + Traduire("FicImpRessourceMatierePoidsOptions") + " "), this);
  GroupBoxMiseEnPage->setObjectName(QStringLiteral("GroupBoxMiseEnPage"));
  auto* v = new QVBoxLayout(GroupBoxMiseEnPage);
  CheckBoxClasseparPage =
      new QCheckBox(VersQString(Traduire("FicImpRessourceMatierePoidsUnTableauParClasse")), GroupBoxMiseEnPage);
  CheckBoxClasseparPage->setObjectName(QStringLiteral("CheckBoxClasseparPage"));
  CheckBoxPeriodeDansLeTitre = new QCheckBox(
      VersQString(Traduire("FicImpRessourceMatierePoidsPeriodeDansLeTitre")), GroupBoxMiseEnPage);
  CheckBoxPeriodeDansLeTitre->setObjectName(QStringLiteral("CheckBoxPeriodeDansLeTitre"));
  v->addWidget(CheckBoxClasseparPage);
  v->addWidget(CheckBoxPeriodeDansLeTitre);
  CheckBoxClasseparPage->setChecked(options_.ClasseParPage);
  CheckBoxPeriodeDansLeTitre->setChecked(options_.PeriodeDansLeTitre);
  // With a single period the box is hidden, but its option keeps its value, true by default;
  // Construire therefore tests `periodes` as well.
  CheckBoxPeriodeDansLeTitre->setVisible(periodes);
  // Connected to `clicked`, which Qt emits for the user's clicks and not for setChecked, so
  // showing the saved state does not save it again.
  connect(CheckBoxClasseparPage, &QCheckBox::clicked, this, [this] { CheckBoxClasseparPageClick(); });
  connect(CheckBoxPeriodeDansLeTitre, &QCheckBox::clicked, this,
          [this] { CheckBoxPeriodeDansLeTitreClick(); });
  Imprimante->AjouterGroupeOptions(GroupBoxMiseEnPage);

  AvantFermeture = [this] { RendreTitre(); };
  Construire = [this, periodes](TQRVCLReport& report) {
    // The display is looked up again because it may have been closed or emptied since the form was
    // opened; -1 then refuses the print.
    const TFichePoidsMatieres* fiche = FicPoidsMa::FichePoidsMatieres;
    if (!fiche || !fiche->Donnees()) return -1;
    // Must come before the title is read: after a first print the panel may still show the title
    // with its period, and a second print would add the period twice.
    RendreTitre();
    std::string titre = Imprimante->A_TitrePage();
    if (titre.empty()) titre = Traduire("FicImpRessourceMatierePoidsTitre");
    report.TitrePage = titre;
    if (periodes && options_.PeriodeDansLeTitre) {
      const std::string periode = WinDomaine::PeriodeSelectionnee != 0
                                      ? WinPeriode::LibellePeriode(WinDomaine::PeriodeSelectionnee)
                                      : Traduire("WinPeriodeAnneeComplete");
      report.TitrePage = WinImpListeColonneImpression::TitreAvecPeriode(titre, periode);
      // The panel's title wins over the report's: it takes the period for
      // this print only, unsaved, and gets its own back afterwards.
      titreSansPeriode_ = Imprimante->A_TitrePage();
      const QSignalBlocker sansEnregistrement(Imprimante->EditTitrePage);
      Imprimante->SetA_TitrePage(report.TitrePage);
    }
    return F::Preparer(report, F::ClassesDuPoids(*fiche), F::LimitesDeLaBase(fiche->Donnees()->LimiteSemaine),
                       options_);
  };
}

// Does nothing when no title was put aside, so it can be called at each print and at closing. The
// optional tells an empty title, which must be given back too, from none at all.
void TFicheImpRessourceMatierePoids::RendreTitre() {
  if (!titreSansPeriode_) return;
  const QSignalBlocker sansEnregistrement(Imprimante->EditTitrePage);
  Imprimante->SetA_TitrePage(*titreSansPeriode_);
  titreSansPeriode_.reset();
}

void TFicheImpRessourceMatierePoids::CheckBoxClasseparPageClick() {
  options_.ClasseParPage = CheckBoxClasseparPage->isChecked();
  Imprimante->EnregistrerOptions(FicImpRessourceMatierePoids::OctetsOptions(options_));
}

void TFicheImpRessourceMatierePoids::CheckBoxPeriodeDansLeTitreClick() {
  options_.PeriodeDansLeTitre = CheckBoxPeriodeDansLeTitre->isChecked();
  Imprimante->EnregistrerOptions(FicImpRessourceMatierePoids::OctetsOptions(options_));
}

}  // namespace zem
