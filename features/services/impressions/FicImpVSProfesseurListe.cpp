#include "features/services/impressions/FicImpVSProfesseurListe.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <memory>

#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "print/framework/DefinitionImpression.h"
#include "print/framework/VclQrReport.h"
#include "store/Traces.h"
#include "ui/controls/ChaineQt.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace VSL = WinImpVSProfesseurListe;

const Traduction::TTexte TextesImpVSProfesseurListe[] = {
    {"FicImpVSProfesseurListeTitreFenetre", "Impression de la liste des fiches de service"},
    {"FicImpVSProfesseurListeTitre", "Liste des fiches de service des professeurs"},
    {"FicImpVSProfesseurListeGrade", "Grade"},
    {"FicImpVSProfesseurListeAffectation", "Affectation"},
    {"FicImpVSProfesseurListeOrganisation", " Organisation des colonnes "},
    {"FicPrLstDisponibles", "Colonnes disponibles"},
    {"FicPrLstImprimees", "Colonnes imprimées"},
    {"FicImpVSProfesseurListeLargeur", "Largeur de la colonne imprimée"},
};

const QColor ArgentVS(0xC0, 0xC0, 0xC0);

using TImpressionLignesVS = TImpressionLignes<VSL::TLigneVSProfesseur>;
struct TImpressionListeVS : TImpressionLignesVS {
  std::vector<VSL::TColonneImprimee> Colonnes;
};

// A title in bold: the long one, or the short one when the long one does
// not fit the cell.
void DessinerTitreVS(TQRVCLBande& b, const QRectF& r, const TColonneListe& c) {
  b.DefinirPolice(Qt::black, true);
  std::string texte = c.TitreLong.str();
  if (b.LargeurTexte(texte) > r.width() - 2 * b.LargeurTexte("i")) texte = c.TitreCourt.str();
  b.DessinerCellule(r, ArgentVS, Qt::black, true, false, Qt::AlignCenter, texte);
}

void DessinerCelluleVS(TQRVCLBande& b, int colonne, const QRectF& r, const TImpressionListeVS& imp) {
  const std::size_t i = static_cast<std::size_t>(colonne - 1);
  const VSL::TColonneImprimee& col = imp.Colonnes[i];
  const TColonneListe* record = WinColon::Table() ? WinColon::Table()->Article(col.Numero) : nullptr;
  if (b.LigneFixe()) {
    if (!record) return;
    const VSL::TGroupe groupe = VSL::GroupeDe(col.Indice);
    if (b.Position() == 1) {
      if (groupe == VSL::TGroupe::Aucun) {
        DessinerTitreVS(b, b.RectLignes(r, 0, 1), *record);
        return;
      }
      const int fin = VSL::FinTitreCommun(imp.Colonnes, i);
      if (fin < 0) return;
      b.DessinerCellule(b.RectColonnes(r, colonne, fin + 1), ArgentVS, Qt::black, true, false,
                        Qt::AlignCenter,
                        Traduire(groupe == VSL::TGroupe::Grade ? "FicImpVSProfesseurListeGrade"
                                                             : "FicImpVSProfesseurListeAffectation"));
    } else if (groupe != VSL::TGroupe::Aucun) {
      DessinerTitreVS(b, r, *record);
    }
    return;
  }
  if (!imp.Courante) return;
  b.DessinerCellule(r, Qt::white, Qt::black, false, false, Qt::AlignLeft | Qt::AlignVCenter,
                    imp.Courante->Texte(col.Indice));
}

std::vector<std::uint32_t> SelectionnesVS() {
  std::vector<std::uint32_t> v;
  const TListeNumeros& s = WinAffichage::InfosListe(2).Selection;
  for (std::uint32_t i = 1; i <= s.Nombre; ++i) v.push_back(s.Valeur(i));
  return v;
}

QString IntituleVS(const TColonneListe& c) { return VersQString(c.TitreLong.str()); }
// A printed column shows its print width beside its title.
QString IntituleImprimeVS(const TColonneListe& c) {
  std::string largeur = "  (";
  largeur += std::to_string(c.Largeurs[9]);
  largeur += ")";
  return IntituleVS(c) + VersQString(largeur);
}

}  // namespace

namespace FicImpVSProfesseurListe {

int PreparerLignes(TQRVCLReport& report, const std::vector<std::uint32_t>& professeurs) {
  auto impression = std::make_shared<TImpressionListeVS>();
  report.TitrePage = Traduire("FicImpVSProfesseurListeTitre");
  report.ImprimeEnteteDePage = true;
  report.ImprimePiedDePage = false;
  report.CoeffHauteurLigne = 1.2;
  report.LignesFixes = 2;
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) { impression->Lire(ligne); };
  report.CalculerLignesParPage();
  impression->Lignes = VSL::TLignesVSProfesseur(static_cast<int>(report.LignesParPage));
  VSL::ConstruireLignes(professeurs, impression->Lignes);
  impression->Colonnes = VSL::ColonnesImprimees(report.LargeurImprimable);
  report.OnDefinirColonne = [impression](TQRVCLReport&, TQRVCLBande& bande) {
    bande.ViderColonnes();
    for (const VSL::TColonneImprimee& c : impression->Colonnes)
      bande.AjouterColonneMethode(0, 255, c.Largeur,
          [impression](TQRVCLBande& b, std::uint32_t, TEtatLigne& etat, QPainter&, const QRectF& r,
              std::intptr_t donnee) {
            if (etat.EstLigneDonnee && !etat.LigneLue) return;
            const int colonne = static_cast<int>(donnee);
            DessinerCelluleVS(b, colonne, r, *impression);
          }, bande.RecupereNombreColonnes() + 1);
  };
  return static_cast<int>(impression->Lignes.Nombre());
}

void Initialiser() {
  Traduction::AjouterTextes(TextesImpVSProfesseurListe);
  DefinitionImpression::EnregistrerFormulaire("SERV", "PROF", "LISTE",
                                              {"TFicheImpVSProfesseurListe", [] {
                                                 TFicheImpVSProfesseurListe f;
                                                 f.ExecuterEtLancer();
                                               }});
}

}  // namespace FicImpVSProfesseurListe

TFicheImpVSProfesseurListe::TFicheImpVSProfesseurListe(QWidget* parent)
    : TXeSkinFormImpression(parent) {
  Regler("FicheImpVSProfesseurListe", "FicImpVSProfesseurListeTitreFenetre", 585, 609,
         VSL::NumeroImpression, true);
  VSL::RenumeroterRangs();
  const auto compte = [](std::uint8_t choix) {
    return static_cast<std::int32_t>(VSL::Professeurs(choix, &SelectionnesVS).size());
  };
  const std::int32_t tout = compte(0);
  Imprimante->DefinirNombreTout(tout);
  Imprimante->DefinirNombreExtraction(compte(1));
  Imprimante->DefinirNombreSelection(compte(2));
  if (tout == 0) MessageImpossible = Traduire("WinImpressionAucuneDonneeAImprimer");
  Imprimante->TextePied = XeSkinFormImpression::NomEtablissement();

  GroupBoxZoneImprimee =
      new QGroupBox(VersQString(Traduire("FicImpVSProfesseurListeOrganisation")), this);
  GroupBoxZoneImprimee->setObjectName(QStringLiteral("GroupBoxZoneImprimee"));
  auto* g = new QGridLayout(GroupBoxZoneImprimee);
  ListeDisponibles = new QListWidget(GroupBoxZoneImprimee);
  ListeDisponibles->setObjectName(QStringLiteral("ListeDisponibles"));
  ListeImprimees = new QListWidget(GroupBoxZoneImprimee);
  ListeImprimees->setObjectName(QStringLiteral("ListeImprimees"));
  for (QListWidget* l : {ListeDisponibles, ListeImprimees})
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
  BoutonImprimer = new QPushButton(QStringLiteral(">"), GroupBoxZoneImprimee);
  BoutonImprimer->setObjectName(QStringLiteral("BoutonImprimer"));
  BoutonRetirer = new QPushButton(QStringLiteral("<"), GroupBoxZoneImprimee);
  BoutonRetirer->setObjectName(QStringLiteral("BoutonRetirer"));
  auto* titreD = new QLabel(VersQString(Traduire("FicPrLstDisponibles")), GroupBoxZoneImprimee);
  auto* titreI = new QLabel(VersQString(Traduire("FicPrLstImprimees")), GroupBoxZoneImprimee);
  for (QLabel* t : {titreD, titreI}) {
    QFont f = t->font();
    f.setBold(true);
    t->setFont(f);
  }
  g->addWidget(titreD, 0, 0);
  g->addWidget(titreI, 0, 2);
  g->addWidget(ListeDisponibles, 1, 0, 2, 1);
  g->addWidget(BoutonImprimer, 1, 1, Qt::AlignBottom);
  g->addWidget(BoutonRetirer, 2, 1, Qt::AlignTop);
  g->addWidget(ListeImprimees, 1, 2, 2, 1);
  // The lists take the height, their titles just above them.
  g->setRowStretch(1, 1);
  g->setRowStretch(2, 1);
  connect(BoutonImprimer, &QPushButton::clicked, this, [this] { DeplacerColonnes(true); });
  connect(BoutonRetirer, &QPushButton::clicked, this, [this] { DeplacerColonnes(false); });
  // The width of the current printed column, typed beside the lists (no
  // second modal window over the form).
  auto* libelleLargeur = new QLabel(VersQString(Traduire("FicImpVSProfesseurListeLargeur")),
                                    GroupBoxZoneImprimee);
  EditLargeur = new QLineEdit(GroupBoxZoneImprimee);
  EditLargeur->setObjectName(QStringLiteral("EditLargeur"));
  EditLargeur->setMaxLength(3);
  EditLargeur->setEnabled(false);
  g->addWidget(libelleLargeur, 3, 0, Qt::AlignRight);
  g->addWidget(EditLargeur, 3, 2);
  connect(ListeImprimees, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    const std::uint32_t n = item ? item->data(Qt::UserRole).toUInt() : 0;
    const TColonneListe* c = WinColon::Table() && n ? WinColon::Table()->Article(n) : nullptr;
    EditLargeur->setEnabled(c != nullptr);
    EditLargeur->setText(c ? QString::number(c->Largeurs[9]) : QString());
  });
  connect(EditLargeur, &QLineEdit::returnPressed, this, [this] { ValiderLargeur(); });
  // Return validates the width typed: no button of the form is pressed by it.
  for (QPushButton* b : findChildren<QPushButton*>()) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  // The columns' organisation on the panel's "Contenu" tab.
  Imprimante->AjouterGroupeContenu(GroupBoxZoneImprimee);
  Imprimante->SetContenu_Affichage(true);
  DefinirContenuListe();
  Construire = [this](TQRVCLReport& report) {
    return FicImpVSProfesseurListe::PreparerLignes(report,
                                                   VSL::Professeurs(Imprimante->Choix(), &SelectionnesVS));
  };
}

void TFicheImpVSProfesseurListe::DefinirContenuListe() {
  ListeDisponibles->clear();
  ListeImprimees->clear();
  if (!WinColon::Table()) return;
  for (const std::uint32_t n : VSL::RecordsParRang()) {
    const TColonneListe& c = *WinColon::Table()->Article(n);
    if (!(c.Options & WinColon::OptionAffichable)) continue;
    auto* item = new QListWidgetItem(VSL::EstImprimee(c) ? IntituleImprimeVS(c) : IntituleVS(c));
    item->setData(Qt::UserRole, n);
    const bool obligatoire = VSL::EstObligatoire(WinColon::IndiceColonneProfesseur(c.Nom.str()));
    item->setData(Qt::UserRole + 1, obligatoire);
    if (VSL::EstImprimee(c)) {
      if (obligatoire) item->setForeground(Qt::red);
      ListeImprimees->addItem(item);
    } else {
      ListeDisponibles->addItem(item);
    }
  }
}

void TFicheImpVSProfesseurListe::keyPressEvent(QKeyEvent* event) {
  if (EditLargeur->hasFocus() &&
      (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    event->accept();
    return;
  }
  TXeSkinFormImpression::keyPressEvent(event);
}

void TFicheImpVSProfesseurListe::ValiderLargeur() {
  const QListWidgetItem* item = ListeImprimees->currentItem();
  if (!item) return;
  const int rang = ListeImprimees->currentRow();
  if (VSL::AppliquerLargeurSaisie(item->data(Qt::UserRole).toUInt(),
                                  DepuisQString(EditLargeur->text()))) {
    DefinirContenuListe();
    ListeImprimees->setCurrentRow(rang);
  }
}

void TFicheImpVSProfesseurListe::DeplacerColonnes(bool versImprimees) {
  QListWidget* source = versImprimees ? ListeDisponibles : ListeImprimees;
  std::vector<std::uint32_t> imprimees;
  for (int i = 0; i < ListeImprimees->count(); ++i) {
    const QListWidgetItem* item = ListeImprimees->item(i);
    if (!versImprimees && item->isSelected() && !item->data(Qt::UserRole + 1).toBool()) continue;
    imprimees.push_back(item->data(Qt::UserRole).toUInt());
  }
  if (versImprimees)
    for (int i = 0; i < source->count(); ++i)
      if (source->item(i)->isSelected())
        imprimees.push_back(source->item(i)->data(Qt::UserRole).toUInt());
  VSL::DefinirColonnesImprimees(imprimees);
  DefinirContenuListe();
}

}  // namespace zem
