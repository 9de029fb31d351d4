#include "exchange/stsweb/ImportExport.h"

#include <algorithm>

#include "exchange/stsweb/TableImportExport.h"
#include "exchange/stsweb/XMLReader.h"
#include "framework/Crochets.h"
#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/Patience.h"
#include "model/relations/WinEtablissement.h"
#include "store/WinFichier.h"

namespace zem {

namespace ImportExport {
namespace {

const Traduction::TTexte Textes[] = {
    {"ImportExportErreurChoixFichierExportation",
     "Le fichier choisi est un fichier que ZEM a exporté vers STS-Web : choisissez le fichier "
     "d'échange fourni par STS-Web."},
    {"ImportExportMasqueFichierXML", "Fichiers XML (*.xml)|*.xml;*.XML"},
};

// The name of the last file chosen, in the settings of the session.
constexpr const char* kValeurImport = "Import STSWEB";

}  // namespace
}  // namespace ImportExport

namespace {

std::vector<TLigneRegistreSTS>& RegistreModifiable() {
  static std::vector<TLigneRegistreSTS> registre;
  return registre;
}

}  // namespace

TImportExport::TImportExport() : base_(std::make_unique<TBase>()) {}

TImportExport::~TImportExport() { FermerTables(); }

void TImportExport::OuvrirTables() {
  const bool exportation = Mode == 8 || Mode == 9;
  for (const TLigneRegistreSTS& ligne : ImportExport::Registre()) {
    if (!(exportation ? ligne.Export : ligne.Import) || !ligne.Creer) continue;
    if (TableDeClasse(ligne.ClasseTable)) continue;
    Tables.push_back(ligne.Creer(base_.get()));
  }
}

void TImportExport::FermerTables() {
  // The last opened goes first: a nested kind's table may refer to its parent's.
  while (!Tables.empty()) {
    try {
      Tables.pop_back();
    } catch (...) {
    }
  }
}

TTableImportExport* TImportExport::Table(int numero) const {
  for (const auto& t : Tables)
    if (t->NumeroTable == numero) return t.get();
  return nullptr;
}

TTableImportExport* TImportExport::TableDeClasse(const std::string& classe) const {
  for (const auto& t : Tables)
    if (classe == t->NomClasse()) return t.get();
  return nullptr;
}

std::int32_t TImportExport::NombreArticles(const std::string& classe) const {
  const TTableImportExport* t = TableDeClasse(classe);
  return t ? t->NombreArticles : 0;
}

bool TImportExport::NumeroAssocie(int numeroTable, std::uint32_t numeroArticle,
                                  std::uint32_t& numero) const {
  const TTableImportExport* t = Table(numeroTable);
  return t && t->NumeroAssocie(numeroArticle, numero);
}

std::string TImportExport::RefusRacine(const std::string& racine) const {
  if (racine == "ZEM_STS" && Mode >= 1 && Mode <= 3)
    return Traduction::Traduire("ImportExportErreurChoixFichierExportation");
  return std::string();
}

bool TImportExport::EstTableExclue(const std::string& classe) const {
  if (TablesSeules)
    return std::find(TablesSeules->begin(), TablesSeules->end(), classe) == TablesSeules->end();
  return std::find(TablesExclues.begin(), TablesExclues.end(), classe) != TablesExclues.end();
}

void TImportExport::AjouterProfesseurModifie(std::uint32_t numero) {
  ProfesseursModifies.insert(numero);
}

PErreurStatut TImportExport::TransfererTables() {
  for (const auto& table : Tables) {
    PErreurStatut s = table->PreparerTransfert(*this);
    if (!s) s = table->Transferer(*this);
    if (!s) continue;
    if (TErreurStatut::EstErreur(s.get())) return s;
    JournaliserStatut(s.get());
    if (TErreurStatut::EstPourUtilisateur(s.get())) NoterPourUtilisateur(*s);
  }
  return nullptr;
}

bool TImportExport::PreparerImport() {
  if (Mode == 2 && WinEtablissement::NumeroRNEEtablissementPrincipalVide()) {
    const std::uint32_t principal = WinEtablissement::NumeroEtablissementPrincipal();
    if (!ImportExport::Services.SaisirEtablissement ||
        !ImportExport::Services.SaisirEtablissement(principal))
      return false;
  }
  if (Source == 0 && (Mode == 1 || Mode == 2) && ImportExport::Services.ChoisirTables &&
      !ImportExport::Services.ChoisirTables(*this))
    return false;
  if (Source == 0 && Mode == 4)
    TablesSeules = std::vector<std::string>{"TTableImportExportIndividu",
                                            "TTableImportExportDisciplineProfesseur",
                                            "TTableImportExportCivilite"};
  return true;
}

PErreurStatut TImportExport::LireFichierSTS() {
  annule_ = true;
  TXMLReader lecteur(*this, nullptr, 0, nullptr);
  std::string nom = Registre::LireSession(ImportExport::kValeurImport);
  WinFichier::TDialogueFichier dialogue;
  dialogue.Dossier = FIO::Dossier(nom);
  dialogue.Filtre = Traduction::Traduire("ImportExportMasqueFichierXML");
  dialogue.Ouverture = true;
  if (!WinFichier::Services.ChoisirFichier || !WinFichier::Services.ChoisirFichier(dialogue, nom))
    return nullptr;
  lecteur.VerifierRacine = [this](const std::string& racine) { return RefusRacine(racine); };
  annule_ = false;
  if (Patience) Patience->Afficher();
  Journaliser(0, Format("Importation du fichier %s", nom), true);
  PErreurStatut s = lecteur.Lire(nom);
  if (TErreurStatut::EstAbandon(s.get())) {
    annule_ = true;
    s.reset();
  }
  Registre::EcrireSession(ImportExport::kValeurImport, nom);
  return s;
}

void TImportExport::NouveauCode(std::string& texte) {
  ++Compteur;
  texte = Format("%.5x", static_cast<std::int64_t>(Compteur));
}

void TImportExport::Journaliser(int genre, const std::string& texte, bool afficher) {
  if (!AvecTrace) return;
  const char* prefixe = genre == 1 ? "WARNING : " : genre == 2 ? "ERREUR : " : "";
  Journal.push_back(prefixe + texte);
  if (afficher && Patience && texte != DernierTexteAffiche) {
    DernierTexteAffiche = texte;
    Patience->SetTexteInfoProgression(texte);
    Noyau::TraiterMessages();
  }
}

void TImportExport::JournaliserLigneVide() { Journaliser(0, std::string(), true); }

void TImportExport::JournaliserStatut(const TErreurStatut* statut) {
  if (!TErreurStatut::EstARapporter(statut)) return;
  const int genre = TErreurStatut::EstErreur(statut)          ? 2
                    : TErreurStatut::EstAvertissement(statut) ? 1
                                                              : 0;
  Journaliser(genre, statut->Message, TErreurStatut::EstPourUtilisateur(statut));
}

void TImportExport::Progresser() {
  if (Patience) Patience->Avancer(1);
}

void TImportExport::NoterPourUtilisateur(const TErreurStatut& statut) {
  MessagesPourUtilisateur.push_back(statut.Message);
}

namespace ImportExport {

const std::vector<TLigneRegistreSTS>& Registre() { return RegistreModifiable(); }

void EnregistrerTable(TLigneRegistreSTS ligne) {
  RetirerTable(ligne.ClasseTable);
  auto& registre = RegistreModifiable();
  const auto place =
      std::upper_bound(registre.begin(), registre.end(), ligne.Ordre,
                       [](int ordre, const TLigneRegistreSTS& l) { return ordre < l.Ordre; });
  registre.insert(place, std::move(ligne));
}

void RetirerTable(const std::string& classeTable) {
  auto& registre = RegistreModifiable();
  std::erase_if(registre, [&](const TLigneRegistreSTS& l) { return l.ClasseTable == classeTable; });
}

void Initialiser() {
  Crochets::Declarer("ImportExport::Services", "zem_exchange_stsweb", Services,
                     {ZEM_CROCHET_PROVISOIRE(TServicesImport, ChoisirTables),
                      ZEM_CROCHET_PROVISOIRE(TServicesImport, SaisirEtablissement)});
  Services = {};
  Traduction::AjouterTextes(Textes);
  TableImportExport::Initialiser();
}

}  // namespace ImportExport

}  // namespace zem
