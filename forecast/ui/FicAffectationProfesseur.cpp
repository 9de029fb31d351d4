/*
 * Assigns teachers to services, through a frame that lists the services by subject and a set of
 * functions that open the choosers. The frame owns no data: it gets its lines and teams from the
 * callbacks Lignes, Equipe and ChangerEquipe, which must be set before its Initialiser.
 * AffecterProfesseurs edits a single service directly; for several it shows the frame in a dialog
 * over a working object, validated only when the dialog is accepted. The choosers themselves are
 * reached through the hooks in Services, and an unset hook acts like a cancelled choice.
 */
#include "forecast/ui/FicAffectationProfesseur.h"

#include <algorithm>
#include <map>

#include "forecast/ui/WinAffPreparationAlignement.h"
#include "framework/Crochets.h"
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

}  // namespace

// ---- The lines of services

TFrameServicesAlignement::TFrameServicesAlignement(QWidget* parent) : TXeSkinFrame(parent) {}

// The constructor creates no children, so Haut and ListeService can be used only once this has
// run. Initialiser relies on both.
bool TFrameServicesAlignement::ChargerRessource() {
  Haut = new QWidget(Contenu());
  Haut->setObjectName(QStringLiteral("PanelHaut"));
  ListeService = new TXeSkinListe(Contenu());
  ListeService->setObjectName(QStringLiteral("ListeService"));
  ListeService->SetXeSkinData(Habillage(1));
  return true;
}

// Declares the columns, with or without the duration, and ends by loading the lines. The drawing
// functions read lignes_ when they paint, so a later Rafraichir does not need to declare the
// columns again.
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
                     // The other lines of the run are filled but left without text, so the subject
                     // reads as one block.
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
  // Without the duration, the teachers' column still keeps its name "4".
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
        // The team is asked for at each painting rather than stored in the lines, which is why a
        // repaint is enough after a change.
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

// Asks for the lines again, then sizes the list and the frame around them. The height stays
// between 80 and 420: a list needing 600 gets 420 and scrolls. Without a Lignes callback the list
// is empty.
void TFrameServicesAlignement::Rafraichir() {
  lignes_ = Lignes ? Lignes() : std::vector<TLigne>{};
  TXeSkinListe& l = *ListeService;
  l.InitialiserLignes(static_cast<int>(lignes_.size()), 0, 0);
  const int largeur = l.LargeurNecessaire() + 20;
  // A Qt widget is not visible as long as its parent is not shown, so the property "avec" lets the
  // owner reserve the 60 pixels before the dialog opens. With neither, the list starts at the top.
  const int haut = Haut->isVisible() || Haut->property("avec").toBool() ? 60 : 0;
  const int hauteur = std::clamp(l.HauteurNecessaire(), 80, 420);
  Haut->setGeometry(0, 0, largeur, haut);
  l.setGeometry(0, haut, largeur, hauteur);
  Contenu()->resize(largeur, haut + hauteur);
  resize(largeur, haut + hauteur);
  l.Invalider();
}

// Selected rows are numbered from 1 and count the heading, hence the shift before reading lignes_.
// Rows outside the lines are skipped.
std::vector<std::uint32_t> TFrameServicesAlignement::ServicesSelectionnes() const {
  std::vector<std::uint32_t> v;
  for (int i = 1; i <= ListeService->NombreLignesSelectionnees(); ++i) {
    const int r = ListeService->LigneSelectionnee(i) - ListeService->GetFixedRows();
    if (r >= 0 && r < static_cast<int>(lignes_.size())) v.push_back(lignes_[static_cast<std::size_t>(r)].Service);
  }
  return v;
}

// The chooser works on a local copy, so cancelling leaves the team as it was. The change is made
// for the subject, hence for all its lines. The lines themselves do not change, so the list is
// repainted without a reload.
void TFrameServicesAlignement::EditerEquipe(std::size_t rang) {
  if (rang >= lignes_.size() || !Equipe || !ChangerEquipe) return;
  const std::uint32_t matiere = lignes_[rang].Matiere;
  std::vector<std::uint32_t> equipe = Equipe(matiere);
  if (!FicAffectationProfesseur::ChoisirProfesseurs(equipe)) return;
  ChangerEquipe(matiere, equipe);
  ListeService->Invalider();
}

namespace FicAffectationProfesseur {

// An empty team gives the name used for an undesignated teacher; otherwise the names are joined as
// "A, B".
std::string TexteEquipe(const std::vector<std::uint32_t>& professeurs) {
  if (professeurs.empty()) return WinProfesseur::NomProfesseurNonDesigne();
  std::string t;
  for (const std::uint32_t p : professeurs) {
    if (!t.empty()) t += ", ";
    t += WinProfesseur::LibelleProfesseur(p, 3);
  }
  return t;
}

// Returns true only if the chooser accepts, with the new team in professeurs. The forecast
// occupations are computed once, before the chooser opens, and serve for all its rows.
bool ChoisirProfesseurs(std::vector<std::uint32_t>& professeurs) {
  if (!Services.ChoisirProfesseurs) return false;
  const std::map<std::uint32_t, std::uint32_t> occupations = PA::OccupationsPrevisionnelles();
  TChoixProfesseurs choix;
  choix.Titre = Traduire("FicAffectationProfesseurProfesseurs");
  choix.Annuler = Traduire("FicAffectationProfesseurAnnuler");
  choix.Colonnes = {Traduire("FicAffectationProfesseurNom"), Traduire("FicAffectationProfesseurOccupation"),
                    Traduire("FicAffectationProfesseurQuotite")};
  choix.NonDesigne = WinProfesseur::NomProfesseurNonDesigne();
  // Holds occupations by reference, so it is valid only during this call and the chooser must not
  // keep it. A teacher absent from the map has an occupation of 0. The two texts fill the columns
  // after the name, occupation first.
  choix.Chiffres = [&occupations](std::uint32_t professeur) {
    const auto it = occupations.find(professeur);
    const std::int32_t occupation = it == occupations.end() ? 0 : static_cast<std::int32_t>(it->second);
    const std::int32_t quotite = WinProfesseur::Unite().Valeur(professeur, &TProfesseur::QuotiteService);
    return std::array<std::string, 2>{TCustomTime::DureeEnChaine(occupation, false, false),
                                      TCustomTime::DureeEnChaine(quotite, false, false)};
  };
  return Services.ChoisirProfesseurs(professeurs, choix);
}

bool ChoisirMatiere(std::uint32_t& matiere, const QRect& pres) {
  return Services.ChoisirMatiere && Services.ChoisirMatiere(matiere, pres);
}

// An empty result counts as a cancel: the caller's list is replaced only when at least one class
// comes back.
bool ChoisirClasses(std::vector<std::uint32_t>& classes) {
  if (!Services.ChoisirClasses) return false;
  std::vector<std::uint32_t> choisies =
      Services.ChoisirClasses(Traduire("FicBesoinClasseSelectionner"), Traduire("FicBesoinClasseFermer"));
  if (choisies.empty()) return false;
  classes = std::move(choisies);
  return true;
}

// Returns true when a choice was validated, false on an empty list or a cancel. A single service
// needs no grouping by subject, so the chooser opens at once and its result is applied directly.
bool AffecterProfesseurs(const std::vector<std::uint32_t>& services) {
  if (services.empty()) return false;
  if (services.size() == 1) {
    std::vector<std::uint32_t> equipe = PA::ProfesseursDuService(services.front());
    if (!ChoisirProfesseurs(equipe)) return false;
    PA::AppliquerProfesseursAuService(services.front(), equipe);
    return true;
  }
  // Declared before the dialog so that it is destroyed after it: the callbacks given to the frame
  // hold it by reference.
  PA::TAffectationProfesseurs travail;
  travail.Charger(services);
  TXeSkinBoiteDeDialogue d(nullptr, {XeBCancel, XeBOK}, Traduire("FicAffectationProfesseurTitre"),
                           TXeSkinBoiteDeDialogue::FabriqueDe<TFrameServicesAlignement>(), Habillage(1));
  d.setObjectName(QStringLiteral("FicheAffectationProfesseur"));
  auto* cadre = dynamic_cast<TFrameServicesAlignement*>(d.Cadre());
  if (!cadre) return false;
  cadre->Haut->hide();
  // The callbacks must be in place before Initialiser, whose last step calls Lignes.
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
  // Comes after Initialiser, because the frame takes its final size when the lines are loaded.
  d.AjusterTailleAuCadre();
  if (auto* b = d.Bouton(XeBOK)) b->SetCaption(Traduire("FicAffectationProfesseurValider"));
  if (auto* b = d.Bouton(XeBCancel)) b->SetCaption(Traduire("FicAffectationProfesseurAnnuler"));
  // Any result other than 1 leaves without Valider, and the working object is dropped with the
  // teams chosen in it.
  if (d.Executer() != 1) return false;
  travail.Valider();
  return true;
}

// Adds the texts and declares the three hooks of Services under the name "FicMenusOperations". As
// long as a hook is unset, its chooser function returns false and changes nothing.
void Initialiser() {
  Traduction::AjouterTextes(TextesAffectationProfesseur);
  Crochets::Declarer("FicAffectationProfesseur::Services", "zem_forecast_ui_ecrans", Services,
                     {ZEM_CROCHET(TServices, ChoisirProfesseurs, "FicMenusOperations"),
                      ZEM_CROCHET(TServices, ChoisirClasses, "FicMenusOperations"),
                      ZEM_CROCHET(TServices, ChoisirMatiere, "FicMenusOperations")});
}

}  // namespace FicAffectationProfesseur
}  // namespace zem
