/*
 * Keeps a list of the SMS templates with a heading row for each kind of recipient, and carries out
 * the changes a user makes to them. Remplir copies the templates from WinSMSType into a store and
 * AppliquerFiltre marks each row as shown or not; the display index puts the shown rows first, so
 * the methods that count or search them stop at the first hidden one. The functions of the
 * WinAffSMSType namespace work on the templates by number and write nothing in the list
 * themselves.
 */
#include "publish/sms/WinAffSMSType.h"

#include "framework/Format.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/relations/WinSMSType.h"
#include "publish/letters/WinCourrierRubriquesZEM.h"
#include "publish/letters/WinCourrierStructure.h"
#include "store/Comparai.h"
#include "model/UniteTable.h"
#include "store/Xi.h"

namespace zem {

namespace {

using A = TAffSMSType;
using Traduction::Traduire;

const Traduction::TTexte TextesAffSMSType[] = {
    {"WinAffSMSTypeLibelle", "Nom du modèle"},
    {"WinAffSMSTypeCategorie", "Destinataire"},
    {"WinAffSMSTypeDefaut", "Par défaut"},
    {"WinAffSMSTypePourProf", "SMS aux professeurs"},
    {"WinAffSMSTypePourResp", "SMS aux responsables"},
    {"WinAffSMSTypePourEleve", "SMS aux élèves"},
    {"WinAffSMSTypeConfirmezSuppression", "Voulez-vous supprimer le modèle de SMS %s ?"},
    {"WinAffSMSTypeDejaDansListe",
     "Un autre modèle de SMS pour ce destinataire porte déjà ce nom : choisissez-en un autre."},
};

// The text of a template, none for a number that is not one.
std::string TexteDuModele(std::uint32_t numero) {
  return WinSMSType::ExisteSMSType(numero) ? WinSMSType::TexteSMSType(numero) : std::string();
}

}  // namespace

TTableAffSMSType::TTableAffSMSType() {
  Xi::Creer(lignes_, 0, sizeof(A), 2);
  if (!lignes_) return;
  A* a = lignes_;
  using namespace Comparai;
  // Shown rows come first, then the order is by kind, the heading before its templates, category
  // and name. The walks through this index depend on EstExtrait being its first segment.
  Xi::DefinirIndex(lignes_, IdxAffichage, 5, false);
  Xi::DefinirSegment(lignes_, IdxAffichage, 1, &a->EstExtrait, 1, ComparaisonBooleensInverses);
  Xi::DefinirSegment(lignes_, IdxAffichage, 2, &a->_GenreDestinataire, 1, ComparaisonCaracteres);
  Xi::DefinirSegment(lignes_, IdxAffichage, 3, &a->LigneCumul, 1, ComparaisonBooleensInverses);
  Xi::DefinirSegment(lignes_, IdxAffichage, 4, &a->_Categorie, 1, ComparaisonCaracteres);
  Xi::DefinirSegment(lignes_, IdxAffichage, 5, &a->Libelle, 21, ComparaisonString);
  Xi::DefinirIndex(lignes_, IdxParNumero, 1, false);
  Xi::DefinirSegment(lignes_, IdxParNumero, 1, &a->NumeroArticle, 4, ComparaisonCardinaux);
}

TTableAffSMSType::~TTableAffSMSType() {
  if (lignes_) Xi::Detruire(lignes_);
}

// Overwrites the current record without testing for a missing store: the caller makes sure lignes_
// is set.
void TTableAffSMSType::Inserer(const TAffSMSType& ligne) {
  *lignes_ = ligne;
  Xi::Inserer(lignes_);
}

// The numbers are copied out before the caller touches a row, because deleting or changing rows
// during a walk through an index could make it skip or repeat some.
std::vector<std::uint32_t> TTableAffSMSType::NumerosDansLOrdre(std::uint32_t index) const {
  std::vector<std::uint32_t> n;
  if (!lignes_) return n;
  for (bool encore = Xi::Premier(lignes_, index); encore; encore = Xi::Suivant(lignes_, index))
    n.push_back(Xi::NumeroCourant(lignes_));
  return n;
}

void TTableAffSMSType::Remplir() {
  if (!lignes_) return;
  for (const std::uint32_t n : NumerosDansLOrdre(0))
    if (Xi::AllerA(lignes_, n)) Xi::Supprimer(lignes_);
  // One bit for each kind met: templates of kinds 1 and 3 give 2 + 8 = 10, and just those two
  // kinds get a heading.
  std::uint8_t genres = 0;
  const TVueTable<TSMSType> vue = WinSMSType::Unite().Vue();
  if (vue.Handle()) {
    auto c = vue.Curseur(0);
    for (bool encore = c.Premier(); encore && c.Valide(); encore = c.Suivant()) {
      const TSMSType& s = *c;
      // Put in as shown for now; AppliquerFiltre, run at the end, sets the real value.
      Inserer({true, s.GenreDestinataire, s.Categorie, s.Libelle, c.Numero(), false});
      // A kind beyond 7 has no heading: the filter's set cannot name it.
      if (s.GenreDestinataire < 8) genres |= static_cast<std::uint8_t>(1u << s.GenreDestinataire);
    }
  }
  for (std::uint8_t g = 0; g < 8; ++g)
    if (genres & (1u << g)) Inserer({true, g, 0, {}, 0, true});
  AppliquerFiltre();
}

void TTableAffSMSType::SetGenresAffiches(std::uint8_t genres) {
  GenresAffiches = genres;
  AppliquerFiltre();
}

void TTableAffSMSType::AppliquerFiltre() {
  if (!lignes_) return;
  const std::string nomEleve = Traduire("RubriqueCourrierZEMBalisePrenomNomEle");
  for (const std::uint32_t n : NumerosDansLOrdre(0)) {
    if (!Xi::AllerA(lignes_, n)) continue;
    A& l = *lignes_;
    // Bit k of the set shows kind k, so a set of 5 shows kinds 0 and 2; a kind from 8 up has no
    // bit and stays hidden.
    bool extrait = l._GenreDestinataire < 8 && (GenresAffiches & (1u << l._GenreDestinataire));
    // With SansEleve, a guardians' template whose text uses the student's name is hidden too.
    // Headings are exempt, having no text to look in.
    if (extrait && SansEleve && !l.LigneCumul &&
        l._GenreDestinataire == WinSMSType::GenreResponsable &&
        WinAffSMSType::SMSTypeContientRubrique(l.NumeroArticle, nomEleve,
                                               WinSMSType::GenreEleve))
      extrait = false;
    l.EstExtrait = extrait;
    Xi::Modifier(lignes_);
  }
}

int TTableAffSMSType::NombreLignesAffichees() {
  int n = 0;
  if (!lignes_) return n;
  for (bool encore = Xi::Premier(lignes_, IdxAffichage); encore && lignes_->EstExtrait;
       encore = Xi::Suivant(lignes_, IdxAffichage))
    ++n;
  return n;
}

int TTableAffSMSType::NombreSMSTypeAffiches() {
  int n = 0;
  if (!lignes_) return n;
  for (bool encore = Xi::Premier(lignes_, IdxAffichage); encore && lignes_->EstExtrait;
       encore = Xi::Suivant(lignes_, IdxAffichage))
    if (!lignes_->LigneCumul) ++n;
  return n;
}

// Counts the templates whether shown or not, from the last rank by number down to the first
// heading: with 2 headings and 5 templates, ranks 7 to 3 count and rank 2 stops the loop.
int TTableAffSMSType::NombreSMSType() const {
  int n = 0;
  if (!lignes_) return n;
  // The headings come first in the order by number (theirs is 0).
  for (std::uint32_t rang = Xi::NombreArticles(lignes_); rang >= 1; --rang) {
    const auto* l = static_cast<const A*>(
        Xi::ArticleSi(lignes_, Xi::NumeroAuRang(lignes_, rang, IdxParNumero)));
    if (!l || l->LigneCumul) break;
    ++n;
  }
  return n;
}

// Ranks start at 1 and run through the whole display index, so those past NombreLignesAffichees
// are rows the filter left out. The pointer is to the current record, which the next move changes.
const TAffSMSType* TTableAffSMSType::ArticleAuRang(int rang) {
  if (!lignes_ || rang < 1 ||
      !Xi::AllerAuRang(lignes_, IdxAffichage, static_cast<std::uint32_t>(rang)))
    return nullptr;
  return lignes_;
}

// 0 is refused because it is the headings' number. The number reached is compared again, so a
// search that ends on another row gives null.
const TAffSMSType* TTableAffSMSType::ArticleDuNumero(std::uint32_t numero) {
  if (!lignes_ || numero == 0) return nullptr;
  *lignes_ = A{};
  lignes_->NumeroArticle = numero;
  Xi::Chercher(lignes_, IdxParNumero);
  // Nothing reached leaves the buffer zeroed.
  return Xi::NumeroCourant(lignes_) != 0 && lignes_->NumeroArticle == numero ? lignes_ : nullptr;
}

bool TTableAffSMSType::SupprimerSMSType(std::uint32_t numero) {
  const TAffSMSType* l = ArticleDuNumero(numero);
  if (!l) return false;
  const std::string nom = l->Libelle.str() + " - " +
                          WinCourrierStructure::TexteLongDestinataire(l->_GenreDestinataire);
  TBoutonsMessage boutons;
  boutons.Inclure(mdbYes);
  boutons.Inclure(mdbNo);
  if (VclDialogue::AfficherMessage(true, Format(Traduire("WinAffSMSTypeConfirmezSuppression"), nom),
                                   "", gmConfirmation, boutons) != mrYes)
    return false;
  return WinSMSType::SupprimerSMSType(numero);
}

// Leaves in NumeroCourant the first default template in display order, or 0 when none is shown. A
// row whose template no longer exists is passed over.
void TTableAffSMSType::ChercherSMSTypeParDefaut() {
  NumeroCourant = 0;
  if (!lignes_) return;
  for (bool encore = Xi::Premier(lignes_, IdxAffichage); encore && lignes_->EstExtrait;
       encore = Xi::Suivant(lignes_, IdxAffichage)) {
    if (lignes_->LigneCumul || !WinSMSType::ExisteSMSType(lignes_->NumeroArticle)) continue;
    if (WinSMSType::EstDefautSMSType(lignes_->NumeroArticle)) {
      NumeroCourant = lignes_->NumeroArticle;
      return;
    }
  }
}

namespace WinAffSMSType {

std::string LibelleGenreSMSType(std::uint8_t genre) {
  switch (genre) {
    case WinSMSType::GenreProfesseur:
      return Traduire("WinAffSMSTypePourProf");
    case WinSMSType::GenreResponsable:
      return Traduire("WinAffSMSTypePourResp");
    case WinSMSType::GenreEleve:
      return Traduire("WinAffSMSTypePourEleve");
    default:
      return {};
  }
}

std::vector<std::uint8_t> GenresDeLEnsemble(std::uint8_t genres) {
  std::vector<std::uint8_t> g;
  for (std::uint8_t k = 0; k < 8; ++k)
    if (genres & (1u << k)) g.push_back(k);
  return g;
}

// The question is asked only when there is a choice to make. genre and categorie are written only
// on success, so the caller's values survive a refusal or an answer that is not in the list.
bool ChoisirGenre(std::uint8_t& genre, std::uint8_t& categorie, std::uint8_t genres,
                  const TChoixGenre& choisir) {
  const std::vector<std::uint8_t> liste = GenresDeLEnsemble(genres);
  std::uint8_t choix = 0;
  if (liste.empty()) return false;
  if (liste.size() == 1) {
    choix = liste[0];
  } else {
    if (!choisir || !choisir(liste, choix)) return false;
    bool connu = false;
    for (const std::uint8_t g : liste) connu = connu || g == choix;
    if (!connu) return false;
  }
  genre = choix;
  categorie = WinSMSType::CategorieDivers;
  return true;
}

bool ValiderLibelle(std::uint32_t numero, std::string_view libelle, std::uint8_t genres,
                    const TChoixGenre& choisir) {
  bool fait = false;
  if (numero == 0) {
    std::uint8_t genre = 0, categorie = 0;
    if (!ChoisirGenre(genre, categorie, genres, choisir)) return false;
    // Counted before the creation, which would add to it: 0 here means the new template is the
    // first of its kind and category, and it becomes the default.
    const std::uint32_t avant = WinSMSType::NombreSMSTypeDuGenre(genre, categorie);
    fait = WinSMSType::CreerSMSType(genre, categorie, libelle);
    if (fait && avant == 0) WinSMSType::ModifierEstDefautSMSTypeCourant(true);
  } else {
    if (!WinSMSType::ExisteSMSType(numero)) return false;
    fait = WinSMSType::ModifierLibelleSMSType(numero, std::string(libelle));
  }
  // Reached only after a creation or renaming was tried; a choice given up or a missing template
  // has returned earlier without this message.
  if (!fait) {
    TBoutonsMessage ok;
    ok.Inclure(mdbOk);
    VclDialogue::AfficherMessage(true, Traduire("WinAffSMSTypeDejaDansListe"), "", gmInformation,
                                 ok);
  }
  return fait;
}

// The mark can be passed to another template but not taken off here: one that is already the
// default returns false. The old mark is removed first, because the removal covers the whole kind
// and category and would otherwise take the new one too.
bool BasculerDefaut(std::uint32_t numero) {
  if (!WinSMSType::ExisteSMSType(numero) || WinSMSType::EstDefautSMSType(numero)) return false;
  WinSMSType::RetirerEstDefautSMSTypeDuGenre(WinSMSType::GenreDestinataireSMSType(numero),
                                             WinSMSType::CategorieSMSType(numero));
  return WinSMSType::ModifierEstDefautSMSType(numero, true);
}

bool SMSTypeContientRubrique(std::uint32_t numero, std::string_view nomRubrique,
                             std::uint8_t genre) {
  if (!WinSMSType::ExisteSMSType(numero)) return false;
  TRubriquesCourrierZEM rubriques;
  rubriques.Configurer(genre, WinSMSType::CategorieSMSType(numero), 1);
  const TRubriques* groupe = rubriques.GroupeDuDestinataire(genre);
  const TRubriqueItem* rubrique = groupe ? groupe->RubriqueDeNom(nomRubrique) : nullptr;
  if (!rubrique) return false;
  const std::string balise = rubrique->Balise();
  // An empty tag would be found in any text, since find returns 0 for an empty string.
  if (balise.empty()) return false;
  return MajusculesAnsi(TexteDuModele(numero)).find(MajusculesAnsi(balise)) != std::string::npos;
}

void Initialiser() { Traduction::AjouterTextes(TextesAffSMSType); }

}  // namespace WinAffSMSType
}  // namespace zem
