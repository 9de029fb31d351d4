#include "forecast/ui/FicAffectationProfesseur.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "forecast/ui/WinAffPreparationAlignement.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "ui/controls/Canevas.h"
#include "ui/skin/XeBoiteDeDialogue.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {

namespace {

namespace PA = WinAffPreparationAlignement;
using Traduction::Traduire;

const Traduction::TTexte TextesAffectationProfesseur[] = {
    {"FicAffectationProfesseurTitre", "Affecter les professeurs..."},
    {"FicAffectationProfesseurMatiere", "Matière"},
    {"FicAffectationProfesseurClasse", "Classe"},
    {"FicAffectationProfesseurProfesseurs", "Professeurs"},
    {"FicAffectationProfesseurNom", "Professeur"},
    {"FicAffectationProfesseurOccupation", "Occ."},
    {"FicAffectationProfesseurQuotite", "Quotité"},
    {"FicAffectationProfesseurAnnuler", "Annuler"},
    {"FicAffectationProfesseurValider", "Valider"},
    {"FicBesoinClasseSelectionner", "Sélectionner les classes"},
    {"FicBesoinClasseFermer", "Fermer"},
    {"FicAlignementDuree", "Durée"},
};

// A tick of our own drawing.
void DessinerCoche(TCanevas& cv, const QRect& r) {
  const int x = r.left() + (r.width() - 10) / 2, y = r.top() + (r.height() - 10) / 2;
  cv.CouleurCrayon = clBlack;
  cv.EpaisseurCrayon = 2;
  cv.Ligne(QPoint(x, y + 5), QPoint(x + 4, y + 9));
  cv.Ligne(QPoint(x + 4, y + 9), QPoint(x + 10, y));
  cv.EpaisseurCrayon = 1;
}

// Beside a control and kept on the screen.
void Placer(QWidget& d, QWidget* aCote) {
  if (!aCote) return;
  const QPoint coin = aCote->mapToGlobal(QPoint(aCote->width(), 0));
  int gauche = coin.x() + 10, haut = coin.y() - 10;
  if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
    const QRect g = ecran->availableGeometry();
    gauche = std::min(gauche, g.width() - d.width() - 10);
    haut = std::min(haut, g.height() - d.height() - 40);
  }
  d.move(std::max(gauche, 0), std::max(haut, 0));
}

bool ChoisirCoches(QWidget* aCote, const std::string& titre,
                   const std::vector<TFrameChoixCoches::TColonne>& colonnes,
                   std::vector<TFrameChoixCoches::TElement> elements, std::vector<std::uint32_t>& choisis,
                   const std::string& aucun, const char* annuler) {
  TXeSkinBoiteDeDialogue d(nullptr, {XeBCancel, XeBOK}, titre,
                           TXeSkinBoiteDeDialogue::FabriqueDe<TFrameChoixCoches>(), Habillage(1));
  d.setObjectName(QStringLiteral("FicheSelectionCoches"));
  auto* cadre = dynamic_cast<TFrameChoixCoches*>(d.Cadre());
  if (!cadre) return false;
  cadre->Initialiser(colonnes, std::move(elements), choisis, aucun);
  d.AjusterTailleAuCadre();
  if (auto* b = d.Bouton(XeBOK)) b->SetCaption(Traduire("FicAffectationProfesseurValider"));
  if (auto* b = d.Bouton(XeBCancel)) b->SetCaption(Traduire(annuler));
  Placer(d, aCote);
  if (d.Executer() != 1) return false;
  choisis = cadre->Choisis;
  return true;
}

}  // namespace

// ---- The list to tick

TFrameChoixCoches::TFrameChoixCoches(QWidget* parent) : TXeSkinFrame(parent) {}

bool TFrameChoixCoches::ChargerRessource() {
  Liste = new TXeSkinListe(Contenu());
  Liste->setObjectName(QStringLiteral("ListeChoix"));
  Liste->SetXeSkinData(Habillage(1));
  return true;
}

void TFrameChoixCoches::Initialiser(const std::vector<TColonne>& colonnes, std::vector<TElement> elements,
                                    std::vector<std::uint32_t> choisis, const std::string& aucun) {
  colonnes_ = colonnes;
  Elements = std::move(elements);
  Choisis = std::move(choisis);
  Aucun = aucun;
  TXeSkinListe& l = *Liste;
  l.SetObjetAssocie(this);
  l.SupprimerColonnes();
  const int decalage = Aucun.empty() ? 0 : 1;
  auto element = [this, decalage](const TZemCustomList& li, int ligne) -> const TElement* {
    const int r = ligne - li.FixedRows() - decalage;
    return r >= 0 && r < static_cast<int>(Elements.size()) ? &Elements[static_cast<std::size_t>(r)] : nullptr;
  };
  l.AjouterColonne(
      "0", 22, {}, {},
      [this, element](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
        TCanevas& cv = li.Canvas();
        cv.CouleurPinceau = clWhite;
        cv.RemplirRect(r);
        const TElement* e = element(li, ligne);
        const bool coche = e ? std::find(Choisis.begin(), Choisis.end(), e->Numero) != Choisis.end()
                             : (ligne - li.FixedRows() == 0 && Choisis.empty());
        if (coche) DessinerCoche(cv, r);
      },
      {}, "");
  for (std::size_t k = 0; k < colonnes_.size(); ++k) {
    const std::string titre = colonnes_[k].Titre;
    l.AjouterColonne(
        std::to_string(k + 1), colonnes_[k].Largeur,
        [titre](TZemCustomList& li, int, int, TListZemDrawState, const QRect& r) {
          TCanevas& cv = li.Canvas();
          cv.Police.setBold(true);
          cv.EcrireTexteCellule(r, 2, 2, titre, DT_CENTER);
        },
        {},
        [this, element, k](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
          TCanevas& cv = li.Canvas();
          const TElement* e = element(li, ligne);
          if (!e) {
            if (k == 0) cv.EcrireTexteCellule(QRect(r.left(), r.top(), 300, r.height()), 3, 2, Aucun, DT_LEFT);
            return;
          }
          cv.EcrireTexteCellule(r, 3, 2, k < e->Textes.size() ? e->Textes[k] : std::string(),
                                k == 0 ? DT_LEFT : DT_RIGHT);
        },
        {}, "");
  }
  TListOptions options = l.GetOptions();
  for (TListOption x : {goFixedHorzLine, goHorzLine}) options.Inclure(x);
  l.SetOptions(options);
  l.SetScrollBars(TScrollStyle::ssVertical);
  l.SetDefaultRowHeight(19);
  l.SetFixedRows(1);
  l.SurSelection = [this](TZemCustomList& li) {
    const int ligne = li.NombreLignesSelectionnees() > 0 ? li.LigneSelectionnee(1) : -1;
    li.ViderSelection();
    if (ligne >= li.FixedRows()) Basculer(static_cast<std::size_t>(ligne - li.FixedRows() + 1));
  };
  l.InitialiserLignes(static_cast<int>(Elements.size()) + decalage, 0, 0);
  const int largeur = l.LargeurNecessaire() + 20;
  const int hauteur = std::clamp(l.HauteurNecessaire(), 60, 420);
  l.setGeometry(0, 0, largeur, hauteur);
  Contenu()->resize(largeur, hauteur);
  resize(largeur, hauteur);
}

void TFrameChoixCoches::Basculer(std::size_t ligne) {
  const std::size_t decalage = Aucun.empty() ? 0 : 1;
  if (ligne == 0) return;
  if (decalage == 1 && ligne == 1) {
    Choisis.clear();
  } else if (ligne - decalage <= Elements.size()) {
    const std::uint32_t n = Elements[ligne - decalage - 1].Numero;
    const auto it = std::find(Choisis.begin(), Choisis.end(), n);
    if (it == Choisis.end())
      Choisis.push_back(n);
    else
      Choisis.erase(it);
  }
  Liste->Invalider();
}

// ---- The lines of services

TFrameServicesAlignement::TFrameServicesAlignement(QWidget* parent) : TXeSkinFrame(parent) {}

bool TFrameServicesAlignement::ChargerRessource() {
  Haut = new QWidget(Contenu());
  Haut->setObjectName(QStringLiteral("PanelHaut"));
  ListeService = new TXeSkinListe(Contenu());
  ListeService->setObjectName(QStringLiteral("ListeService"));
  ListeService->SetXeSkinData(Habillage(1));
  return true;
}

void TFrameServicesAlignement::Initialiser(bool avecDuree) {
  avecDuree_ = avecDuree;
  TXeSkinListe& l = *ListeService;
  l.SupprimerColonnes();
  auto titre = [](const char* cle) {
    return [cle](TZemCustomList& li, int, int, TListZemDrawState, const QRect& r) {
      TCanevas& cv = li.Canvas();
      cv.Police.setBold(true);
      cv.EcrireTexteCellule(r, 2, 2, Traduire(cle), DT_CENTER);
    };
  };
  auto ligneDe = [this](const TZemCustomList& li, int ligne) -> const TLigne* {
    const int r = ligne - li.FixedRows();
    return r >= 0 && r < static_cast<int>(lignes_.size()) ? &lignes_[static_cast<std::size_t>(r)] : nullptr;
  };
  // The first line of a subject's run shows the subject and its team.
  auto premiere = [this](int r) {
    return r == 0 || lignes_[static_cast<std::size_t>(r - 1)].Matiere != lignes_[static_cast<std::size_t>(r)].Matiere;
  };
  l.AjouterColonne("1", 140, titre("FicAffectationProfesseurMatiere"), {},
                   [ligneDe, premiere](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
                     const TLigne* x = ligneDe(li, ligne);
                     if (!x) return;
                     TCanevas& cv = li.Canvas();
                     cv.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&li);
                     cv.RemplirRect(r);
                     if (premiere(ligne - li.FixedRows()))
                       cv.EcrireTexteCellule(r, 2, 2, WinMatiere::Unite().Libelle(x->Matiere), DT_LEFT);
                   },
                   {}, "");
  l.AjouterColonne("2", 80, titre("FicAffectationProfesseurClasse"), {},
                   [ligneDe](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
                     if (const TLigne* x = ligneDe(li, ligne))
                       li.Canvas().EcrireTexteCellule(r, 2, 2, WinClasse::Unite().Valeur(x->Classe, &TClasse::Nom),
                                                      DT_LEFT);
                   },
                   {}, "");
  if (avecDuree_)
    l.AjouterColonne("3", 70, titre("FicAlignementDuree"), {},
                     [ligneDe](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
                       if (const TLigne* x = ligneDe(li, ligne))
                         li.Canvas().EcrireTexteCellule(
                             r, 2, 2, TCustomTime::DureeEnChaine(static_cast<std::int32_t>(x->Duree), false, false),
                             DT_CENTER);
                     },
                     {}, "");
  l.AjouterColonne(
      "4", 220, titre("FicAffectationProfesseurProfesseurs"), {},
      [this, ligneDe, premiere](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
        const TLigne* x = ligneDe(li, ligne);
        if (!x) return;
        TCanevas& cv = li.Canvas();
        cv.CouleurPinceau = clWhite;
        cv.RemplirRect(r);
        if (!premiere(ligne - li.FixedRows())) return;
        cv.CouleurPolice = clRed;
        cv.EcrireTexteCelluleSansFond(r, 2, 2, FicAffectationProfesseur::TexteEquipe(Equipe(x->Matiere)),
                                      DT_LEFT);
      },
      [this](TZemCustomList& li, int, int ligne, bool& continuer, TypeToucheDeValidation&) {
        continuer = false;
        const int r = ligne - li.FixedRows();
        if (r >= 0) EditerEquipe(static_cast<std::size_t>(r));
      },
      "");
  TListOptions options = l.GetOptions();
  for (TListOption x : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine}) options.Inclure(x);
  l.SetOptions(options);
  TZemOptions o = l.GetZemOptions();
  o.Inclure(AvecModification);
  l.SetZemOptions(o);
  l.SetScrollBars(TScrollStyle::ssVertical);
  l.SetDefaultRowHeight(22);
  l.SetFixedRows(1);
  l.SurSelection = [this](TZemCustomList&) {
    if (SurSelection) SurSelection();
  };
  Rafraichir();
}

void TFrameServicesAlignement::Rafraichir() {
  lignes_ = Lignes ? Lignes() : std::vector<TLigne>{};
  TXeSkinListe& l = *ListeService;
  l.InitialiserLignes(static_cast<int>(lignes_.size()), 0, 0);
  const int largeur = l.LargeurNecessaire() + 20;
  const int haut = Haut->isVisible() || Haut->property("avec").toBool() ? 60 : 0;
  const int hauteur = std::clamp(l.HauteurNecessaire(), 80, 420);
  Haut->setGeometry(0, 0, largeur, haut);
  l.setGeometry(0, haut, largeur, hauteur);
  Contenu()->resize(largeur, haut + hauteur);
  resize(largeur, haut + hauteur);
  l.Invalider();
}

std::vector<std::uint32_t> TFrameServicesAlignement::ServicesSelectionnes() const {
  std::vector<std::uint32_t> v;
  for (int i = 1; i <= ListeService->NombreLignesSelectionnees(); ++i) {
    const int r = ListeService->LigneSelectionnee(i) - ListeService->GetFixedRows();
    if (r >= 0 && r < static_cast<int>(lignes_.size())) v.push_back(lignes_[static_cast<std::size_t>(r)].Service);
  }
  return v;
}

void TFrameServicesAlignement::EditerEquipe(std::size_t rang) {
  if (rang >= lignes_.size() || !Equipe || !ChangerEquipe) return;
  const std::uint32_t matiere = lignes_[rang].Matiere;
  std::vector<std::uint32_t> equipe = Equipe(matiere);
  if (!FicAffectationProfesseur::ChoisirProfesseurs(ListeService, equipe)) return;
  ChangerEquipe(matiere, equipe);
  ListeService->Invalider();
}

namespace FicAffectationProfesseur {

std::string TexteEquipe(const std::vector<std::uint32_t>& professeurs) {
  if (professeurs.empty()) return WinProfesseur::NomProfesseurNonDesigne();
  std::string t;
  for (const std::uint32_t p : professeurs) {
    if (!t.empty()) t += ", ";
    t += WinProfesseur::LibelleProfesseur(p, 3);
  }
  return t;
}

bool ChoisirProfesseurs(QWidget* aCote, std::vector<std::uint32_t>& professeurs) {
  const std::map<std::uint32_t, std::uint32_t> occupations = PA::OccupationsPrevisionnelles();
  std::vector<TFrameChoixCoches::TElement> elements;
  WinProfesseur::Unite().Parcourir(WinProfesseur::IndexNoms, [&] {
    if (WinProfesseur::Unite().EstParDefaut()) return false;
    const std::uint32_t n = WinProfesseur::Unite().NumeroCourant();
    const auto it = occupations.find(n);
    const std::int32_t occupation = it == occupations.end() ? 0 : static_cast<std::int32_t>(it->second);
    elements.push_back({n,
                        {WinProfesseur::LibelleProfesseur(n, 2), TCustomTime::DureeEnChaine(occupation, false, false),
                         TCustomTime::DureeEnChaine(WinProfesseur::Unite().Tampon()->QuotiteService, false, false)}});
    return false;
  });
  return ChoisirCoches(aCote, Traduire("FicAffectationProfesseurProfesseurs"),
                       {{Traduire("FicAffectationProfesseurNom"), 200},
                        {Traduire("FicAffectationProfesseurOccupation"), 50},
                        {Traduire("FicAffectationProfesseurQuotite"), 50}},
                       std::move(elements), professeurs, WinProfesseur::NomProfesseurNonDesigne(),
                       "FicAffectationProfesseurAnnuler");
}

bool ChoisirClasses(QWidget* aCote, std::vector<std::uint32_t>& classes) {
  std::vector<TFrameChoixCoches::TElement> elements;
  for (const std::uint32_t c : PA::ClassesDuNiveau(0))
    elements.push_back({c, {WinClasse::Unite().Valeur(c, &TClasse::Nom)}});
  return ChoisirCoches(aCote, Traduire("FicBesoinClasseSelectionner"), {{"", 100}}, std::move(elements),
                       classes, "", "FicBesoinClasseFermer");
}

bool AffecterProfesseurs(const std::vector<std::uint32_t>& services) {
  if (services.empty()) return false;
  if (services.size() == 1) {
    std::vector<std::uint32_t> equipe = PA::ProfesseursDuService(services.front());
    if (!ChoisirProfesseurs(nullptr, equipe)) return false;
    PA::AppliquerProfesseursAuService(services.front(), equipe);
    return true;
  }
  PA::TAffectationProfesseurs travail;
  travail.Charger(services);
  TXeSkinBoiteDeDialogue d(nullptr, {XeBCancel, XeBOK}, Traduire("FicAffectationProfesseurTitre"),
                           TXeSkinBoiteDeDialogue::FabriqueDe<TFrameServicesAlignement>(), Habillage(1));
  d.setObjectName(QStringLiteral("FicheAffectationProfesseur"));
  auto* cadre = dynamic_cast<TFrameServicesAlignement*>(d.Cadre());
  if (!cadre) return false;
  cadre->Haut->hide();
  cadre->Lignes = [&travail] {
    std::vector<TFrameServicesAlignement::TLigne> v;
    for (const PA::TLigneAlignement& l : travail.Lignes()) v.push_back({l.Service, l.Classe, l.Matiere, l.Duree});
    return v;
  };
  cadre->Equipe = [&travail](std::uint32_t m) { return travail.ProfesseursDeLaMatiere(m); };
  cadre->ChangerEquipe = [&travail](std::uint32_t m, std::vector<std::uint32_t> e) {
    travail.ChangerProfesseurs(m, std::move(e));
  };
  cadre->Initialiser(false);
  d.AjusterTailleAuCadre();
  if (auto* b = d.Bouton(XeBOK)) b->SetCaption(Traduire("FicAffectationProfesseurValider"));
  if (auto* b = d.Bouton(XeBCancel)) b->SetCaption(Traduire("FicAffectationProfesseurAnnuler"));
  if (d.Executer() != 1) return false;
  travail.Valider();
  return true;
}

void Initialiser() { Traduction::AjouterTextes(TextesAffectationProfesseur); }

}  // namespace FicAffectationProfesseur
}  // namespace zem
