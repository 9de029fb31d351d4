/*
 * Prints, for each chosen class, the groups it takes part in and the components of each group with
 * their head counts. The form reads the user's choice of classes and the page option, and Preparer
 * turns them into a flat list of typed lines whose page breaks are settled before drawing starts.
 * ConstruireLignes does that paging from the number of lines per page, so the page height must be
 * known first. While printing, one callback makes a line current and the column callbacks draw it
 * according to its Genre.
 */
#include "print/lists/FicImpGroupeEtComposante.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/VclQrBande.h"
#include "print/framework/VclQrReport.h"
#include "print/framework/WinPrUtl.h"
#include "print/plannings/WinImpression.h"
#include "ui/controls/ChaineQt.h"
#include "ui/groups/WinAffGroupeEtComposante.h"

namespace zem {

// Named, not anonymous: the unit is compiled with its neighbours in one batch.
namespace ImpressionGroupeEtComposante {

using Traduction::Traduire;
using TLigne = TLigneGroupeEtComposante;
using TLignes = TLignesImpression<TLigne>;
using LignesImpression::Coupe;

// Initialiser hands this table to Traduction, and the code below looks the texts up by the same
// keys, so a key renamed here must be renamed at its calls too.
const Traduction::TTexte TextesImpGroupes[] = {
    {"FicImpGroupeEtComposanteImpressionListeDesGroupesDesClasses",
     "Impression de la liste des groupes des classes"},
    {"FicImpGroupeEtComposanteListeDesGroupesDesClasses", "Liste des groupes des classes"},
    {"FicImpGroupeEtComposanteUneClasseParPage", "Une classe par page"},
    {"WinConstGroupe", "Groupe"},
    {"WinConstComposante", "Composante"},
    {"FicAffGroupeEtComposanteClasse", "Classe"},
    {"FicAffGroupeEtComposantePartition", "Partition"},
    {"FicAffGroupeEtComposantePartie", "Partie"},
    {"FicAffGroupeEtComposanteEff", "Eff."},
    {"WinImpressionSuite", "(suite)"},
};

using VclQrBande::Argent;

// Gives an empty string when the number has no record, so callers can print or sort the result
// without a test of their own.
std::string NomClasse(std::uint32_t classe) {
  const TClasse* c = WinClasse::Unite().Vue().Si(classe);
  return c ? c->Nom.str() : std::string();
}
std::string NomGroupe(std::uint32_t groupe) {
  const TGroupe* g = WinGroupe::Unite().Vue().Si(groupe);
  return g ? g->Nom.str() : std::string();
}

// True at the top of a page or when n lines fit in what is left of it; else
// the page completed and true.
bool Ensemble(TLignes& l, std::uint32_t n) {
  // False means only that a page is already begun and has room for n lines. True means the next
  // line opens a page, so the caller owes it a heading. With 40 lines a page and 35 already used,
  // n = 5 gives false, while n = 6 completes the page and gives true.
  const auto L = static_cast<std::uint32_t>(l.LignesParPage());
  const std::uint32_t m = l.Nombre() % L;
  if (m != 0 && n <= L - m) return false;
  l.CompleterPage();
  return true;
}

// Adds exactly three lines: the class name (Genre 1) and two lines of titles (Genres 2 and 3).
// ConstruireLignes counts them as the 3 in its page tests, so a line added here must be added
// there. Each line is filled before the next Ajouter, so no reference is used after the list has
// grown.
void Entete(TLignes& l, std::uint32_t classe, bool suite) {
  TLigne& t = l.Ajouter();
  t.Genre = 1;
  t.Texte1 = Coupe(suite ? NomClasse(classe) + "  " + Traduire("WinImpressionSuite") : NomClasse(classe), 50);
  TLigne& e1 = l.Ajouter();
  e1.Genre = 2;
  e1.Texte1 = Traduire("WinConstGroupe");
  e1.Texte2 = Traduire("WinConstComposante");
  TLigne& e2 = l.Ajouter();
  e2.Genre = 3;
  e2.Texte2 = Traduire("FicAffGroupeEtComposanteClasse");
  e2.Texte3 = Traduire("FicAffGroupeEtComposantePartition");
  e2.Texte4 = Traduire("FicAffGroupeEtComposantePartie");
  e2.Texte5 = Coupe(Traduire("FicAffGroupeEtComposanteEff"), 3);
}

// A component's class, partition, part and head count.
TLigne LigneComposante(const WinAffGroupeEtComposante::TComposante& c) {
  // Genre 2 is a whole class, which has neither partition nor part, so those two cells stay empty.
  // Otherwise the number is that of a part, and the class and partition come from its record; if
  // that record is not found, the three names stay empty and only the head count is filled.
  TLigne l;
  l.Genre = 4;
  if (c.Genre == 2) {
    l.Texte2 = Coupe(NomClasse(c.Numero), 16);
  } else if (const TPartieDeClasse* p = WinPartieDeClasse::Unite().Vue().Si(c.Numero)) {
    l.Texte2 = Coupe(NomClasse(p->Classe), 16);
    if (const TPartition* k = WinPartition::Unite().Vue().Si(p->Partition)) l.Texte3 = Coupe(k->Nom.str(), 16);
    l.Texte4 = Coupe(p->Nom.str(), 16);
  }
  // The whole head count: a count of a thousand or more is no three digits.
  l.Texte5 = std::to_string(WinEffectif::EffectifRessource(
      c.Genre == 2 ? TGenreRessource::Classe : TGenreRessource::PartieDeClasse, c.Numero));
  return l;
}

// The spaces keep the translated title off the frame of the group box.
std::string Entoure(const char* cle) { return " " + Traduire(cle) + " "; }

}  // namespace ImpressionGroupeEtComposante

namespace FicImpGroupeEtComposante {

namespace IGC = ImpressionGroupeEtComposante;

// Choice 2 reads the list of code 1 (the selection), choice 1 that of code 40 (the extraction),
// and any other value that of code 36 (all). The constructor counts with the same codes, so both
// places must change together. Classes keep the order of their first appearance in the list.
std::vector<std::uint32_t> Classes(std::uint8_t choix) {
  const std::uint16_t code = choix == 2 ? 1 : choix == 1 ? 40 : 36;
  std::vector<std::uint32_t> v;
  std::set<std::uint32_t> vues;
  for (const WinPrUtl::TLigneListeImprimee& l : WinPrUtl::LignesDeListe(WinPrUtl::GenreClasse, code)) {
    // A line for a part carries its class in Valeur, while other lines have it in Ressource.
    const std::uint32_t classe = l.Genre == WinPrUtl::GenrePartie ? l.Valeur : l.Ressource;
    // A class chosen with one of its parts prints once.
    if (classe != 0 && vues.insert(classe).second) v.push_back(classe);
  }
  return v;
}

// Gathers the groups linked to the class itself and those linked to any of its parts. The set
// keeps a group once even when it is reached both ways, for instance through two parts of the
// class.
std::vector<std::uint32_t> GroupesDeLaClasse(std::uint32_t classe) {
  std::set<std::uint32_t> groupes;
  const auto ajouter = [&] {
    // The group is read from the unit's current number, which is valid only during the walk, so it
    // is copied at once.
    groupes.insert(WinGroupe::Unite().NumeroCourant());
    return false;
  };
  WinRelationGroupeComposante::ParcourirGroupesDeLaComposante(2, classe, ajouter);
  WinPartieDeClasse::ParcourirPartiesDeLaClasse(classe, [&] {
    WinRelationGroupeComposante::ParcourirGroupesDeLaComposante(3, WinPartieDeClasse::Unite().NumeroCourant(),
                                                                ajouter);
    return false;
  });
  std::vector<std::pair<std::string, std::uint32_t>> ordre;
  for (const std::uint32_t g : groupes) ordre.emplace_back(IGC::NomGroupe(g), g);
  // The set yields ascending numbers and the sort is stable, so groups with the same name stay in
  // the order of their numbers and the print is the same from one run to the next.
  std::stable_sort(ordre.begin(), ordre.end(), [](const auto& a, const auto& b) {
    return ComparerTexteLocale(a.first, b.first, true) < 0;
  });
  std::vector<std::uint32_t> v;
  for (const auto& [nom, g] : ordre) v.push_back(g);
  return v;
}

bool ConstruireLignes(const std::vector<std::uint32_t>& classes, bool uneClasseParPage,
                      TLignesImpression<TLigneGroupeEtComposante>& lignes) {
  const int L = lignes.LignesParPage();
  // Ensemble divides by the number of lines per page, so zero must be turned away before any line
  // is added.
  if (L <= 0) return false;
  const auto Lu = static_cast<std::uint32_t>(L);
  namespace GC = WinAffGroupeEtComposante;
  for (const std::uint32_t classe : classes) {
    const std::vector<std::uint32_t> groupes = GroupesDeLaClasse(classe);
    std::vector<std::vector<GC::TComposante>> composantes;
    // Counts the component lines of the whole class, without its heading; a group without
    // components is counted as one line.
    std::uint32_t total = 0;
    for (const std::uint32_t g : groupes) {
      std::vector<GC::TComposante> c = GC::ComposantesDuGroupe(g);
      // By class name, a class before its parts, then by part name.
      std::stable_sort(c.begin(), c.end(), [](const GC::TComposante& a, const GC::TComposante& b) {
        const auto cle = [](const GC::TComposante& x) {
          // A part whose record is missing is sorted under class number 0 with an empty part name
          // instead of being dereferenced.
          const TPartieDeClasse* p = x.Genre == 3 ? WinPartieDeClasse::Unite().Vue().Si(x.Numero) : nullptr;
          return std::tuple{IGC::NomClasse(x.Genre == 2 ? x.Numero : p ? p->Classe : 0), x.Genre,
                            p ? p->Nom.str() : std::string()};
        };
        const auto ka = cle(a), kb = cle(b);
        const int n = ComparerTexteLocale(std::get<0>(ka), std::get<0>(kb), true);
        if (n != 0) return n < 0;
        if (std::get<1>(ka) != std::get<1>(kb)) return std::get<1>(ka) < std::get<1>(kb);
        return ComparerTexteLocale(std::get<2>(ka), std::get<2>(kb), true) < 0;
      });
      total += std::max<std::uint32_t>(1, static_cast<std::uint32_t>(c.size()));
      composantes.push_back(std::move(c));
    }
    // A class without groups gets no heading and no rows; the test also makes composantes[0] valid
    // below.
    if (!groupes.empty()) {
      // Keeps the whole class on one page when it is shorter than a page. With 40 lines a page, 20
      // component lines need 23: if only 15 are left, the class starts on the next page. The
      // result is ignored because the full heading follows in either case.
      if (total + 3 < Lu) IGC::Ensemble(lignes, total + 3);
      const auto premier = std::max<std::uint32_t>(1, static_cast<std::uint32_t>(composantes[0].size()));
      // A class too long for that must at least keep its heading with its whole first group, so
      // that no heading stands alone at the foot of a page. With one class per page this is not
      // needed, as each class already starts at the top of a page.
      if (!uneClasseParPage && premier + 3 < Lu) IGC::Ensemble(lignes, premier + 3);
      IGC::Entete(lignes, classe, false);
      for (std::size_t i = 0; i < groupes.size(); ++i) {
        const auto n = std::max<std::uint32_t>(1, static_cast<std::uint32_t>(composantes[i].size()));
        // A group shorter than a page is not split: if it does not fit in what is left, it moves
        // to the next page under a repeated heading marked as a continuation. The size test comes
        // first, so a group too long to be kept whole does not complete the page here.
        if (n + 3 < Lu && IGC::Ensemble(lignes, n)) IGC::Entete(lignes, classe, true);
        std::int32_t rang = 0;
        for (std::size_t k = 0; k < composantes[i].size(); ++k) {
          // Reached with effect only by a group that runs over a page. The rank restarts with the
          // new page because the drawing code uses it to find the group's first line on that page.
          if (k > 0 && IGC::Ensemble(lignes, 1)) {
            IGC::Entete(lignes, classe, true);
            rang = 0;
          }
          TLigneGroupeEtComposante l = IGC::LigneComposante(composantes[i][k]);
          // Every row carries the group's name, not just the first, because each row redraws the
          // shared name cell.
          l.Texte1 = LignesImpression::Coupe(IGC::NomGroupe(groupes[i]), 50);
          l.LigneDansGroupe = ++rang;
          lignes.Ajouter(std::move(l));
        }
      }
    }
    // Completing the page here is what lets the next class start at the top of a page without a
    // test of its own.
    if (uneClasseParPage)
      lignes.CompleterPage();
    else
      lignes.AjouterBlancs(1);
  }
  return true;
}

void Initialiser() {
  Traduction::AjouterTextes(IGC::TextesImpGroupes);
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpGroupeEtComposante>(
          "TFicheImpGroupeEtComposante", [](TFicheImpGroupeEtComposante& f) { f.ExecuterEtLancer(); }),
      "ZEM", "CLA", "GROUPE");
}

}  // namespace FicImpGroupeEtComposante

TFicheImpGroupeEtComposante::TFicheImpGroupeEtComposante(QWidget* parent) : TXeSkinFormImpression(parent) {
  namespace F = FicImpGroupeEtComposante;
  namespace IGC = ImpressionGroupeEtComposante;
  using Traduction::Traduire;
  // Saved settings count only if they carry this print's number; otherwise the page option starts
  // unticked and that default is saved further down.
  const std::optional<TParametresImpression> lu = ParametresImpression::Lire(F::NumeroImpression);
  const bool enregistre =
      lu && ParametresImpression::LireReglages(*lu).Numero == static_cast<std::uint32_t>(F::NumeroImpression);
  const auto tout = static_cast<std::uint32_t>(WinPrUtl::LignesDeListe(WinPrUtl::GenreClasse, 36).size());
  if (tout == 0) MessageImpossible = Traduire("WinImpressionAucuneDonneeAImprimer");
  Imprimante->SetTailleFontMin(5);
  Imprimante->SetTailleFontMax(20);
  Imprimante->OnInitialiserLesParametres = [this] {
    Imprimante->SetEnteteAffichage(true);
    Imprimante->SetPiedAffichage(false);
    Imprimante->SetNumeroPageAffichage(true);
    Imprimante->SetA_TitrePage(Traduction::Traduire("FicImpGroupeEtComposanteListeDesGroupesDesClasses"));
    Imprimante->SetA_PiedPage(XeSkinFormImpression::NomEtablissement());
    Imprimante->SetImprimerTraitSeparation(false);
    Imprimante->SetImprimerTraitSeparationColonne(false);
    Imprimante->SetEncadreImpression(false);
  };
  Regler("FicheImpGroupeEtComposante", "FicImpGroupeEtComposanteImpressionListeDesGroupesDesClasses", 553, 440,
         F::NumeroImpression, true);
  Imprimante->SetA_Titre(Traduire("FicImpGroupeEtComposanteListeDesGroupesDesClasses"));
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();
  // These are counts of list lines, taken before Classes removes duplicates, so they can exceed
  // the number of classes printed.
  Imprimante->DefinirNombreSelection(static_cast<std::uint32_t>(WinPrUtl::LignesDeListe(WinPrUtl::GenreClasse, 1).size()));
  Imprimante->DefinirNombreExtraction(static_cast<std::uint32_t>(WinPrUtl::LignesDeListe(WinPrUtl::GenreClasse, 40).size()));
  Imprimante->DefinirNombreTout(tout);
  uneClasseParPage_ = enregistre && Imprimante->LireOptions({0})[0] != 0;
  if (!enregistre) Imprimante->EnregistrerOptions({0});
  GroupBoxDisposition = new QGroupBox(VersQString(IGC::Entoure("WinImpressionDisposition")), this);
  GroupBoxDisposition->setObjectName(QStringLiteral("GroupBoxDisposition"));
  auto* v = new QVBoxLayout(GroupBoxDisposition);
  CheckBoxUneClasseParPage =
      new QCheckBox(VersQString(Traduire("FicImpGroupeEtComposanteUneClasseParPage")), GroupBoxDisposition);
  CheckBoxUneClasseParPage->setObjectName(QStringLiteral("CheckBoxUneClasseParPage"));
  CheckBoxUneClasseParPage->setChecked(uneClasseParPage_);
  v->addWidget(CheckBoxUneClasseParPage);
  // The clicked signal comes from the user's action and not from setChecked, so restoring the
  // saved state above does not write it back.
  connect(CheckBoxUneClasseParPage, &QCheckBox::clicked, this, [this] { CheckBoxUneClasseParPageClick(); });
  Imprimante->AjouterGroupeOptions(GroupBoxDisposition);
  // Reads the box and saves it once more on closing, so the stored option matches what the form
  // last showed.
  AvantFermeture = [this] { CheckBoxUneClasseParPageClick(); };
  Construire = [this](TQRVCLReport& report) { return Preparer(report); };
}

void TFicheImpGroupeEtComposante::CheckBoxUneClasseParPageClick() {
  // The member is what Preparer reads and the saved byte is what the next opening of the form
  // reads, so both are updated together.
  uneClasseParPage_ = CheckBoxUneClasseParPage->isChecked();
  Imprimante->EnregistrerOptions({static_cast<std::uint8_t>(uneClasseParPage_ ? 1 : 0)});
}

// Builds all the lines first, then installs the callbacks that read and draw them. Returns the
// number of lines, or -1 when the page cannot hold even one, after telling the user.
int TFicheImpGroupeEtComposante::Preparer(TQRVCLReport& report) {
  namespace F = FicImpGroupeEtComposante;
  report.CoeffHauteurLigne = 1.2;
  report.ImprimeEnteteDePage = true;
  report.ImprimePiedDePage = false;
  report.TraitSeparation = false;
  // Comes after the line height and the page header and footer are set, since the count obtained
  // here fixes every page break in ConstruireLignes.
  report.CalculerLignesParPage();
  const int L = static_cast<int>(report.LignesParPage);
  if (L <= 0) {
    LignesImpression::RefuserPageSansLigne();
    return -1;
  }
  // Shared ownership is needed because the callbacks below run after this method has returned and
  // still read these lines.
  auto impression = std::make_shared<TImpressionLignes<TLigneGroupeEtComposante>>();
  impression->Lignes = TLignesImpression<TLigneGroupeEtComposante>(L);
  const std::vector<std::uint32_t> classes = F::Classes(Imprimante->Choix());
  const bool parPage = uneClasseParPage_;
  Patience::ExecuterEnPatientant(Traduction::Traduire("FicEtatTraitementEnCours"),
                                 [&] { F::ConstruireLignes(classes, parPage, impression->Lignes); });
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) { impression->Lire(static_cast<int>(ligne)); };
  report.OnDefinirColonne = [impression](TQRVCLReport& r, TQRVCLBande& bande) {
    bande.ViderColonnes();
    if (r.PageEnCreation == 0) return;
    // Four columns of two ninths and a last one of one ninth fill the printable width exactly: 4 x
    // 2 + 1 = 9. The head count, being short, gets the narrow one.
    const double u = r.LargeurImprimable / 9;
    for (int c = 1; c <= 5; ++c)
      bande.AjouterColonneMethode(
          0, 255, c == 5 ? u : 2 * u,
          [impression](TQRVCLBande& b, std::uint32_t ligne, TEtatLigne& etat, QPainter&, const QRectF& rc,
                       std::intptr_t colonne) {
            // The cells draw the line that OnLire made current, so nothing is drawn until one has
            // been read.
            if (!etat.LigneLue || !impression->Courante) return;
            const TLigneGroupeEtComposante& l = *impression->Courante;
            const auto texte = [&](std::intptr_t k) -> const std::string& {
              switch (k) {
                case 1: return l.Texte1;
                case 2: return l.Texte2;
                case 3: return l.Texte3;
                case 4: return l.Texte4;
                default: return l.Texte5;
              }
            };
            const Qt::Alignment haut = Qt::AlignLeft | Qt::AlignTop;
            switch (l.Genre) {
              case 1:
                // The class name is drawn once, from the first column, across all five; the other
                // columns must leave it alone or they would paint over it.
                if (colonne != 1) return;
                b.DessinerCellule(b.RectColonnes(rc, 1, 5), Qt::white, Qt::black, true, false,
                                  Qt::AlignLeft | Qt::AlignVCenter, l.Texte1, 0);
                return;
              case 2:
                // The group title covers this line and the next, which is why column 1 draws
                // nothing for Genre 3. The component title spans columns 2 to 5, above the four
                // titles of the second line.
                if (colonne == 1)
                  b.DessinerCellule(b.RectLignes(rc, static_cast<int>(ligne), static_cast<int>(ligne) + 1),
                                    ImpressionGroupeEtComposante::Argent, Qt::black, true, false, Qt::AlignCenter,
                                    l.Texte1);
                else if (colonne == 2)
                  b.DessinerCellule(b.RectColonnes(rc, 2, 5), ImpressionGroupeEtComposante::Argent, Qt::black,
                                    true, false, Qt::AlignCenter, l.Texte2);
                return;
              case 3:
                if (colonne == 1) return;
                b.DessinerCellule(rc, ImpressionGroupeEtComposante::Argent, Qt::black, true, false, Qt::AlignCenter,
                                  texte(colonne));
                return;
              case 4:
                if (colonne == 1) {
                  // Over the group's lines so far on this page: the last
                  // leaves one cell with the name at its top.
                  const int premiere = static_cast<int>(ligne) - (l.LigneDansGroupe - 1);
                  b.DessinerCellule(b.RectLignes(rc, premiere, static_cast<int>(ligne)), Qt::white, Qt::black, false,
                                    false, haut, l.Texte1);
                } else {
                  b.DessinerCellule(rc, Qt::white, Qt::black, false, false, haut, texte(colonne));
                }
                return;
              default: return;
            }
          },
          c);
  };
  return static_cast<int>(impression->Lignes.Nombre());
}

}  // namespace zem
