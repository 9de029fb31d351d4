#include "publish/sms/WinEnvoiSMS.h"

#include <memory>
#include <utility>

#include "app/noyau/WinApplicationZem.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"
#include "model/UniteTable.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinSMS.h"
#include "publish/letters/WinCourrierRubriques.h"
#include "publish/letters/WinCourrierRubriquesZEM.h"
#include "publish/letters/WinInfosPublipostage.h"

namespace zem {

namespace {

namespace G = GestionSMS;

const Traduction::TTexte Textes[] = {
    {"WinEnvoiSMSLimiteDepassee",
     "Le texte d'un SMS ne peut dépasser 160 caractères : raccourcissez le message."},
    {"WinEnvoiSMSMAJEnCours", "Mise à jour de l'état des SMS en cours..."},
};

// Every SMS template and SMS the program writes is of this category.
constexpr std::uint8_t CategorieSMS = 2;
// The merge fields in their SMS mode.
constexpr std::uint8_t ModeSMS = 1;
constexpr TDateTime UneSeconde = 1.0 / 86400.0;

// The base's date of the last refresh the gateway answered.
void NoterMiseAJour() {
  WinPreference::InfosBaseCourante().DerniereMAJSMS = Now();
  UniteTable::SignalerBaseModifiee();
}

}  // namespace

TWinEnvoiSMS::TWinEnvoiSMS(std::string texte)
    : texteModele_(std::move(texte)), rubriques_(new TRubriquesCourrierZEM) {
  Vider();
}

TWinEnvoiSMS::~TWinEnvoiSMS() { delete rubriques_; }

void TWinEnvoiSMS::Vider() {
  lot_.clear();
  nombre_ = 0;
  nonRetenus_ = 0;
}

bool TWinEnvoiSMS::AjouterDestinataire(TDestinataire& destinataire) {
  const auto nonRetenu = [this] {
    ++nonRetenus_;
    return false;
  };
  rubriques_->Configurer(destinataire.Genre(), CategorieSMS, ModeSMS);
  if (texteModele_.empty()) return nonRetenu();
  TTexteRubriques texte(texteModele_);
  if (!rubriques_->Appliquer(texte, destinataire)) return nonRetenu();
  std::string telephone;
  destinataire.Positionner();
  destinataire.TelephoneSMS(telephone);
  destinataire.Restaurer();
  // The identifier holds the second and the batch's counter modulo 1,000:
  // one already in the base (a batch of more than a thousand within a
  // second, two batches in one second) takes the next second's.
  const std::uint32_t numero = static_cast<std::uint32_t>(nombre_ + 1);
  TDateTime moment = Now();
  std::string pnsmid = G::NouveauPNSMID(numero, moment);
  for (int essai = 0; essai < 100000 && WinSMS::ChercherPNSMID(pnsmid); ++essai) {
    moment += UneSeconde;
    pnsmid = G::NouveauPNSMID(numero, moment);
  }
  const std::uint32_t modele =
      destinataire.LettreType > 0 ? static_cast<std::uint32_t>(destinataire.LettreType) : 0;
  if (!WinSMS::CreerSMS(pnsmid, destinataire.Genre(), destinataire.Ressource, moment, modele,
                        telephone, texte.Texte))
    return nonRetenu();
  G::TEntreeSMS e;
  e.PNSMID = WinSMS::PNSMIDSMSCourant();
  e.Telephone = WinSMS::TelephoneSMSCourant();
  e.Texte = texte.Texte;  // whole: the length check looks at it
  e.CodeStatut = G::StatutEnvoye;
  lot_.push_back(std::move(e));
  ++nombre_;
  return true;
}

bool TWinEnvoiSMS::VerifierLongueur(bool afficher) const {
  for (std::size_t i = 0; i < nombre_; ++i) {
    if (lot_[i].Texte.size() <= G::LongueurMaxTexteSMS) continue;
    if (afficher)
      VclDialogue::AfficherMessage(true, Traduction::Traduire("WinEnvoiSMSLimiteDepassee"), "",
                                   gmInformation, {mdbOk});
    return false;
  }
  return true;
}

bool TWinEnvoiSMS::Envoyer() {
  if (!VerifierLongueur(true)) {
    WinEnvoiSMS::SupprimerSMSDuLot(0, nombre_, lot_);
    return false;
  }
  G::TypeEnteteSMS entete;
  RemplirEntete(entete);
  std::size_t nombre = nombre_, acceptes = 0;
  if (G::EnvoyerSMS(entete, nombre, lot_, &acceptes)) {
    WinEnvoiSMS::MettreAJourTableSMS(nombre_, lot_);
    return true;
  }
  // The lots the gateway accepted were sent: their messages keep their
  // records and statuses; only those that never left are taken back.
  WinEnvoiSMS::MettreAJourTableSMS(acceptes, lot_);
  WinEnvoiSMS::SupprimerSMSDuLot(acceptes, nombre_ - acceptes, lot_);
  return false;
}

int TWinEnvoiSMS::NombreEnvoyes() const {
  int n = 0;
  for (std::size_t i = 0; i < nombre_; ++i)
    if (lot_[i].CodeStatut == G::StatutEnvoye) ++n;
  return n;
}

void TWinEnvoiSMS::RemplirEntete(G::TypeEnteteSMS& entete) {
  entete = {};
  // The installation's reference, "00000" while none is known (and in a
  // program without the application object).
  const auto* a = dynamic_cast<const TApplicationZem*>(TApplicationCorvane::Instance());
  entete.Client = a ? a->ReferenceClient : std::string("00000");
  const std::uint32_t principal = WinEtablissement::NumeroEtablissementPrincipal();
  if (principal != 0)
    entete.Etablissement = WinEtablissement::Unite().Valeur(principal, &TEtablissement::NumeroRNE);
  entete.Produit = "ZEM";
  entete.VersionProduit = "12";
  entete.SousVersion = "0";
  entete.Release = "9";
  entete.SousRelease = "2";
}

bool TWinEnvoiSMS::MettreAJour(bool avecPatience) {
  G::TypeTabSMS liste;
  for (std::string& pnsmid : WinSMS::ListerSMSEnAttente()) {
    G::TEntreeSMS e;
    e.PNSMID = std::move(pnsmid);
    liste.push_back(std::move(e));
  }
  std::size_t nombre = liste.size();
  std::unique_ptr<TFenetrePatience> patience;
  if (avecPatience)
    patience = Patience::CreerFenetrePatience(Traduction::Traduire("WinEnvoiSMSMAJEnCours"),
                                              {XePOAvecInterruption});
  G::TypeEnteteSMS entete;
  RemplirEntete(entete);
  if (!G::MettreAJourSMS(entete, nombre, liste, patience.get())) return false;
  WinEnvoiSMS::MettreAJourTableSMS(nombre, liste);
  NoterMiseAJour();
  return true;
}

bool TWinEnvoiSMS::MiseAJourGlobale(TDateTime debut, TDateTime fin) {
  G::TypeTabSMS liste;
  std::size_t nombre = 0;
  G::TypeEnteteSMS entete;
  RemplirEntete(entete);
  if (!G::MiseAJourGlobaleSMS(entete, nombre, liste, debut, fin)) return false;
  WinEnvoiSMS::MettreAJourTableSMS(nombre, liste);
  NoterMiseAJour();
  return true;
}

namespace WinEnvoiSMS {

void MettreAJourTableSMS(std::size_t nombre, const G::TypeTabSMS& tableau) {
  TUniteTable& sms = WinSMS::Unite();
  if (!sms.Handle()) return;
  TGardePosition garde(sms);
  const std::size_t n = std::min(nombre, tableau.size());
  for (std::size_t i = 0; i < n; ++i) {
    const G::TEntreeSMS& e = tableau[i];
    if (!WinSMS::ChercherPNSMID(e.PNSMID) &&
        !WinSMS::CreerSMS(e.PNSMID, WinSMS::GenreEleve, 0, G::DatePNSMID(e.PNSMID), 0, e.Telephone,
                          e.Texte))
      continue;
    WinSMS::ModifierStatutSMSCourant(e.CodeStatut, e.Erreur, e.Cout);
  }
}

void SupprimerSMSDuLot(std::size_t premier, std::size_t nombre, const G::TypeTabSMS& tableau) {
  TUniteTable& sms = WinSMS::Unite();
  if (!sms.Handle()) return;
  for (std::size_t i = premier; i < premier + nombre && i < tableau.size(); ++i)
    if (WinSMS::ChercherPNSMID(tableau[i].PNSMID)) WinSMS::SupprimerSMSCourant(false);
}

void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace WinEnvoiSMS
}  // namespace zem
