/*
 * Carries national staff-and-services data from a chosen file into the base, and keeps the
 * registry the record tables are created from. Importer drives a run: PreparerImport settles which
 * tables are left out, LireFichierSTS has the reader work on this engine, and
 * TransfererEtCompleter takes the open tables into the base so that it can be undone. The steps
 * answer through two channels: a PErreurStatut, null when there is nothing to say, and annule_,
 * for a stop that is not a failure. The tables must be registered and the Services installed
 * before a run, since both are looked up while it goes.
 */
#include "exchange/stsweb/ImportExport.h"

#include <algorithm>

#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/stsweb/ArticleDisciplineProfesseur.h"
#include "exchange/stsweb/ArticleImportExport.h"
#include "exchange/stsweb/ArticleIndividu.h"
#include "exchange/stsweb/ArticleProfesseurPrincipal.h"
#include "exchange/stsweb/TableImportExport.h"
#include "exchange/stsweb/XMLReader.h"
#include "framework/Crochets.h"
#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"
#include "model/CompteursBase.h"
#include "model/relations/WinEtablissement.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinProfesseur.h"
#include "store/WinFichier.h"
#include "store/Xi.h"

namespace zem {

namespace ImportExport {
namespace {

// Some texts take a value: the first dialog title expects a string for %s and the count of
// teachers a number for %d, so a changed wording must keep its placeholder and the type that goes
// with it.
const Traduction::TTexte Textes[] = {
    {"ImportExportErreurChoixFichierExportation",
     "Le fichier choisi est un fichier que ZEM a exporté vers STS-Web : choisissez le fichier "
     "d'échange fourni par STS-Web."},
    {"ImportExportMasqueFichierXML", "Fichiers XML (*.xml)|*.xml;*.XML"},
    {"ImportExportTitreDlgPatience", "Importation des données %s"},
    {"ImportExportTitreConstruction", "Construction d'une base à partir des données STS-Web"},
    {"ImportExportTitreImportation2", "Importation d'un deuxième établissement"},
    {"ImportExportTitreCorrespondances", "Etablissement des correspondances avec STS-Web"},
    {"ImportExportTitreMiseAJourVSProf", "Mise à jour des données des enseignants"},
    {"ImportExportTraitementEnEchec", "Le traitement a échoué"},
    {"ImportExportTraitementOK", "Le traitement s'est terminé correctement"},
    {"ImportExportAucunProfesseurModifie", "Aucun professeur modifié"},
    {"ImportExportUnProfesseurModifie", "1 professeur modifié"},
    {"ImportExportNombreProfesseurModifie", "%d professeurs modifiés"},
    {"ImportExportErreurProfesseursPrincipaux",
     "Erreur lors du traitement d'affectation des professeurs principaux"},
    {"ImportExportRemarquesFin",
     "Le traitement s'est terminé, mais certaines données n'ont pas été reprises :"},
};

// The name of the last file chosen, in the settings of the session.
constexpr const char* kValeurImport = "Import STSWEB";

}  // namespace
}  // namespace ImportExport

namespace {

// A static inside the function is built at the first call, so a kind may register its table before
// this file's own globals are initialised.
std::vector<TLigneRegistreSTS>& RegistreModifiable() {
  static std::vector<TLigneRegistreSTS> registre;
  return registre;
}

// The national layer's work stores that a transfer made, freed however the
// run ends (those of the base current then: the new one, after a build).
struct TLiberationStocksTravail {
  TLiberationStocksTravail() = default;
  // Copying is barred because each copy's destructor would free the same work stores again.
  TLiberationStocksTravail(const TLiberationStocksTravail&) = delete;
  TLiberationStocksTravail& operator=(const TLiberationStocksTravail&) = delete;
  ~TLiberationStocksTravail() { GEPStruc::DetruireStocksTravailGEP(); }
};

}  // namespace

TImportExport::TImportExport() : base_(std::make_unique<TBase>()) {}

// The tables were created with a pointer to base_, and base_, declared after them, would be
// destroyed before them. Emptying Tables here lets them go while their object base still exists.
TImportExport::~TImportExport() { FermerTables(); }

// Modes 8 and 9 follow the Export mark of a row, every other mode its Import mark. A class already
// open is passed over, so a second call adds only what is lacking. Tables keeps the order of the
// registry, which TransfererTables relies on.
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

// The pointer stays the property of Tables and is valid until FermerTables. Null means that no
// open table has this number, which happens when the mode does not use the kind, so callers test
// it.
TTableImportExport* TImportExport::Table(int numero) const {
  for (const auto& t : Tables)
    if (t->NumeroTable == numero) return t.get();
  return nullptr;
}

TTable* TImportExport::TableDeGenre(std::uint8_t genre) const { return Table(genre); }

// A kind is named as the registry names its table.
std::string TImportExport::NomGenre(std::uint8_t genre) const {
  // The registry is searched rather than the open tables, so a kind has its name even when the run
  // did not open it. A number without a row is given as digits: 200 would become "200".
  for (const TLigneRegistreSTS& ligne : ImportExport::Registre())
    if (ligne.NumeroTable == genre) return ligne.ClasseTable;
  return std::to_string(genre);
}

void TImportExport::PreparerRechercheParCode(TArticle& article, const std::string& cle,
                                             int& numeroIndex) const {
  // An article of another family fails the cast, and the key and index number then stay as the
  // caller set them.
  if (auto* a = dynamic_cast<TArticleImportExport*>(&article))
    a->PreparerRechercheParCode(cle, numeroIndex);
}

void TImportExport::GetCode(TArticle& article, std::string& cle) const {
  if (auto* a = dynamic_cast<TArticleImportExport*>(&article)) a->GetCode(cle);
}

TTableImportExport* TImportExport::TableDeClasse(const std::string& classe) const {
  for (const auto& t : Tables)
    if (classe == t->NomClasse()) return t.get();
  return nullptr;
}

// Zero stands both for an open table without articles and for a table that is not open.
std::int32_t TImportExport::NombreArticles(const std::string& classe) const {
  const TTableImportExport* t = TableDeClasse(classe);
  return t ? t->NombreArticles : 0;
}

bool TImportExport::NumeroAssocie(int numeroTable, std::uint32_t numeroArticle,
                                  std::uint32_t& numero) const {
  // Without an open table the answer is false and numero is not touched, so only a true answer
  // makes it usable.
  const TTableImportExport* t = Table(numeroTable);
  return t && t->NumeroAssocie(numeroArticle, numero);
}

std::string TImportExport::RefusRacine(const std::string& racine) const {
  // Outside modes 1 to 3 the answer is empty whatever the root is.
  if (racine == "ZEM_STS" && Mode >= 1 && Mode <= 3)
    return Traduction::Traduire("ImportExportErreurChoixFichierExportation");
  return std::string();
}

bool TImportExport::EstTableExclue(const std::string& classe) const {
  // TablesSeules, once set, decides alone and TablesExclues is not consulted. In mode 4 it holds
  // three classes: TTableImportExportIndividu is found and so read, while a class not in the list
  // is left out. A list that is set but empty would leave out everything.
  if (TablesSeules)
    return std::find(TablesSeules->begin(), TablesSeules->end(), classe) == TablesSeules->end();
  return std::find(TablesExclues.begin(), TablesExclues.end(), classe) != TablesExclues.end();
}

void TImportExport::AjouterProfesseurModifie(std::uint32_t numero) {
  ProfesseursModifies.insert(numero);
}

PErreurStatut TImportExport::TransfererTables() {
  GEPStruc::CreerStocksTravailGEP();
  // Any status from the preparation, even a mere warning, skips the transfer of that table, and
  // the loop goes on to the next one unless it is an error. The error is returned without being
  // journaled here, because Importer does that once for the whole run.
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

bool TImportExport::Importer(std::uint8_t source, std::uint8_t mode) {
  // Source, Mode, the cancel mark and the user's messages start anew; the exclusion lists, the
  // code counter and the teachers counted keep what the object already holds.
  Source = source;
  Mode = mode;
  annule_ = false;
  MessagesPourUtilisateur.clear();
  const std::uint32_t position = WinEtablissement::NumeroEtablissementCourant();
  // Position 0 means that no establishment was current, so there is nothing to go back to.
  const auto remettrePosition = [position] {
    if (position != 0) WinEtablissement::AllerALEtablissement(position);
  };
  // The order matters: the current base is closed only in mode 1, and only once the preparation
  // was accepted, so a user who cancels there keeps the base open. Such a stop answers true, as a
  // run that did nothing.
  if (!PreparerImport() || (Mode == 1 && !WinFichier::FermerBaseCourante())) {
    remettrePosition();
    return true;
  }

  // Indexed by the mode: 2 gives "ImportExportTitreImportation2". The table has five entries, so
  // the size test below gives a mode of 5 or more an empty title rather than a read past the end.
  static const char* const ClesMode[] = {
      "", "ImportExportTitreConstruction", "ImportExportTitreImportation2",
      "ImportExportTitreCorrespondances", "ImportExportTitreMiseAJourVSProf"};
  TXePatienceOptions options;
  if (AvecTrace) options.Inclure(XePOAvecInterruption);
  // The member Patience does not hide the scope of the same name: in front of :: the language
  // looks up only namespaces and types.
  Patience = Patience::CreerFenetrePatience(
      Mode < std::size(ClesMode) ? Traduction::Traduire(ClesMode[Mode]) : std::string(), options);
  if (Patience)
    Patience->SetCaption(
        Traduction::TraduireFormat("ImportExportTitreDlgPatience", Source == 0 ? "SCONET" : "GEP"));
  // Held here and not in TransfererTables because the completion, which comes after the transfer,
  // may still read the stores. The destructor also covers a run left by an exception.
  const TLiberationStocksTravail liberationStocks;
  OuvrirTables();
  PErreurStatut s =
      Source == 0
          ? LireFichierSTS()
          : std::make_unique<TErreurStatut>(
                "Non Implémenté !", TErreurStatut::StatutErreur | TErreurStatut::StatutARapporter);
  // Any status left by the reading, a warning included, bars the transfer and makes the run a
  // failure below.
  if (!annule_ && !s) {
    if (Patience) Patience->Masquer();
    // The new base is set up only after the file was read without a status. With no
    // InitialiserNouvelleBase installed, a mode 1 run ends here as cancelled.
    if (Mode == 1 && (!ImportExport::Services.InitialiserNouvelleBase ||
                      !ImportExport::Services.InitialiserNouvelleBase()))
      annule_ = true;
    else
      s = TransfererEtCompleter();
    if (!s && !annule_ && Mode == 1 && ImportExport::Services.AfficherRapport) {
      if (Patience) Patience->Masquer();
      ImportExport::Services.AfficherRapport(*this);
    }
  }
  // The reading chose the run's establishment before the stores' journal
  // was opened: one it added goes with the rest of a run that did not end.
  if ((s || annule_) && EtablissementAjoute != 0)
    WinEtablissement::SupprimerEtablissement(EtablissementAjoute, false);
  // Cleared after a success as well: the establishment then belongs to the base, and a later run
  // that fails must not take it away.
  EtablissementAjoute = 0;
  FermerTables();
  remettrePosition();

  // Stays true for a cancelled run: only a status makes the answer false.
  bool reussi = true;
  if (s) {
    JournaliserStatut(s.get());
    // With a trace the failure is written to the journal alone; without one Journaliser would drop
    // it, so a message box carries it instead.
    if (AvecTrace) {
      JournaliserLigneVide();
      Journaliser(2, Traduction::Traduire("ImportExportTraitementEnEchec"));
    } else {
      if (Patience) Patience->Masquer();
      VclDialogue::AfficherMessage(true, s->Message,
                                   Traduction::Traduire("ImportExportTraitementEnEchec"),
                                   gmInformation, {mdbOk});
    }
    reussi = false;
  } else if (!annule_) {
    JournaliserLigneVide();
    Journaliser(0, Traduction::Traduire("ImportExportTraitementOK"));
    // What was left out is said once, at the end, rather than only in a
    // journal that no command switches on.
    if (!MessagesPourUtilisateur.empty()) {
      if (Patience) Patience->Masquer();
      std::string texte = Traduction::Traduire("ImportExportRemarquesFin");
      for (const std::string& m : MessagesPourUtilisateur) texte += "\r\n" + m;
      VclDialogue::AfficherMessage(true, texte, Traduction::Traduire("ImportExportTraitementOK"),
                                   gmInformation, {mdbOk});
    }
  }
  if (Patience) Patience->Masquer();
  // The other methods test Patience before using it, so with the window gone they simply skip the
  // display.
  Patience.reset();
  return reussi;
}

PErreurStatut TImportExport::TransfererEtCompleter() {
  // Whatever the transfer and the completion change is undone unless the
  // run ends well, so that a failed or cancelled run leaves the base as it
  // was (in mode 3, the national tables emptied first included).
  const TCompteursBase avant;
  Xi::TJournal journal;
  // Empty until mode 3 has emptied the national tables, which is why the undoing tests it before
  // calling it.
  std::function<void()> rendreTablesNationales;
  const auto annuler = [&] {
    journal.Annuler();
    avant.Rendre();
    if (rendreTablesNationales) rendreTablesNationales();
  };
  // An Etablissement of 0 means that nothing chose one, and the main establishment is taken. The
  // move made on the next line is undone by Importer, which goes back to the position it noted at
  // its start.
  if (Etablissement == 0) Etablissement = WinEtablissement::NumeroEtablissementPrincipal();
  WinEtablissement::AllerALEtablissement(Etablissement);
  PErreurStatut s;
  try {
    // The emptying comes before the transfer, which fills the tables again, and its way back is
    // kept at once so that an exception in the transfer can still restore them.
    if (Mode == 3 && ImportExport::Services.ViderTablesNationales)
      rendreTablesNationales = ImportExport::Services.ViderTablesNationales();
    if (Mode >= 1 && Mode <= 3) s = TransfererTables();
    if (!TErreurStatut::EstErreur(s.get())) {
      if (s) JournaliserStatut(s.get());
      // Mode 4 skipped TransfererTables and does its own update; the other modes hand over to the
      // installed completion, and without one the transfer stands as it is.
      s = Mode == 4 ? MettreAJourVS()
          : ImportExport::Services.Completer ? ImportExport::Services.Completer(*this)
                                             : nullptr;
    }
  } catch (...) {
    annuler();
    throw;
  }
  // An abandoned step becomes a cancellation: the status is dropped, the changes are undone, and
  // Importer ends without a failure message.
  if (TErreurStatut::EstAbandon(s.get())) {
    annule_ = true;
    s.reset();
  }
  // A warning that remains here undoes everything just as an error does. A completion that only
  // has something to say must therefore journal or note it and return null.
  if (s || annule_) annuler();
  return s;
}

bool TImportExport::PreparerImport() {
  if (Mode == 2 && WinEtablissement::NumeroRNEEtablissementPrincipalVide()) {
    const std::uint32_t principal = WinEtablissement::NumeroEtablissementPrincipal();
    // A missing service refuses the run here, whereas a missing ChoisirTables below lets it go on
    // with nothing added to the tables left out.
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
  // Cancelled is the starting assumption, so that leaving the dialog without a file returns null
  // and is still told apart from a successful reading. It is lifted once a name is chosen.
  annule_ = true;
  TXMLReader lecteur(*this, nullptr, 0, nullptr);
  // The name serves both ways: the last file gives the dialog its folder, then the dialog puts the
  // new choice in the same variable.
  std::string nom = Registre::LireSession(ImportExport::kValeurImport);
  WinFichier::TDialogueFichier dialogue;
  dialogue.Dossier = FIO::Dossier(nom);
  dialogue.Filtre = Traduction::Traduire("ImportExportMasqueFichierXML");
  dialogue.Ouverture = true;
  if (!WinFichier::Services.ChoisirFichier || !WinFichier::Services.ChoisirFichier(dialogue, nom))
    return nullptr;
  // The check runs while the reader works, through this object and its Mode, so it must be set
  // before Lire.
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

PErreurStatut TImportExport::MettreAJourVS() {
  PErreurStatut s;
  if (auto* individus = dynamic_cast<TTableImportExportIndividu*>(Table(13)))
    s = individus->MettreAJourVS(*this);
  // The disciplines are updated only if the first step left no status. Their preparation is called
  // here because mode 4 does not go through TransfererTables, which prepares the tables in the
  // other modes.
  if (!s)
    if (auto* disciplines = dynamic_cast<TTableImportExportDisciplineProfesseur*>(Table(25))) {
      s = disciplines->PreparerTransfert(*this);
      if (!s) s = disciplines->MettreAJourVS(*this);
    }
  // The set holds a teacher once: one changed by both steps gives n = 1 and the singular text. The
  // count is shown even when a status is about to be returned.
  const std::size_t n = ProfesseursModifies.size();
  const std::string texte =
      n == 0   ? Traduction::Traduire("ImportExportAucunProfesseurModifie")
      : n == 1 ? Traduction::Traduire("ImportExportUnProfesseurModifie")
               : Traduction::TraduireFormat("ImportExportNombreProfesseurModifie",
                                            static_cast<std::int64_t>(n));
  if (Patience) Patience->Masquer();
  VclDialogue::AfficherMessage(true, texte, Traduction::Traduire("ImportExportTitreMiseAJourVSProf"),
                               gmInformation, {mdbOk});
  return s;
}

PErreurStatut TImportExport::AffecterProfesseursPrincipaux() {
  auto* table = dynamic_cast<TTableImportExportSTS*>(Table(14));
  if (!table) return nullptr;
  PErreurStatut statut;
  // Only the first row that fails creates the warning, so ten such rows still give the user a
  // single message.
  const auto avertir = [&statut] {
    if (!statut)
      statut = std::make_unique<TErreurStatut>(
          Traduction::Traduire("ImportExportErreurProfesseursPrincipaux"),
          TErreurStatut::StatutAvertissement | TErreurStatut::StatutARapporter |
              TErreurStatut::StatutPourUtilisateur);
  };
  // The loop moves the current record of both units as it looks up teachers and classes; the
  // guards are taken before the first move so that the caller's positions can be given back.
  TGardePosition gardeRelation(WinRelationProfesseurProfesseurGEP::Unite());
  TGardePosition gardeClasse(WinClasse::Unite());
  const std::uint32_t index = ClasseTArticleProfesseurPrincipal.NumeroIndex;
  // Ranks start at 1 and follow the index of the article class; the walk ends at the first rank
  // without a line.
  for (std::uint32_t rang = 1;; ++rang) {
    const std::uint32_t numero = table->NumeroAuRang(rang, index);
    if (numero == AucuneLigne) break;
    TArticle* a = table->Article(numero);
    if (!a) break;
    PErreurStatut conversion;
    // The lookup is made without creation, so an unknown class code adds no article to table 15.
    // It leaves a status, which is journaled, and division at AucuneLigne, which makes the row
    // fail below.
    const std::uint32_t division = ImportExport::CleVersNumeroArticle(
        a->LireChaine(TArticleProfesseurPrincipal::ChampCodeStructure), 15, false, false, *this,
        conversion);
    if (conversion) JournaliserStatut(conversion.get());
    // Without the base records the rows went to there is no teacher or
    // class to speak of: such a row is left, and said.
    std::uint32_t professeurGEP = 0, divisionGEP = 0;
    bool fait = false;
    // Two steps link a row to the base: the file's article number is turned into the number of the
    // record it was transferred to, then that record leads to the teacher or the class. The tests
    // must stay in this order, since each uses the number or position the former one set.
    if (NumeroAssocie(13, a->LireCardinal(TArticleProfesseurPrincipal::ChampNumeroIndividu),
                      professeurGEP) &&
        division != AucuneLigne && NumeroAssocie(15, division, divisionGEP) &&
        WinRelationProfesseurProfesseurGEP::AllerALaRelationDeProfesseurGEP(professeurGEP) &&
        WinClasse::AllerALaClasseDeDivisionGEP(divisionGEP)) {
      const std::uint32_t professeur =
          WinRelationProfesseurProfesseurGEP::Unite().Tampon()->Professeur;
      const TClasse& classe = *WinClasse::Unite().Tampon();
      // With a class whose two fields are 0 and rows for teachers 7, 9 and 7, the first goes to
      // the first field, 9 to the second, and the last row finds 7 already there and changes
      // nothing. The default teacher counts as a free first field.
      if (classe.ProfPrincipal == professeur || classe.ProfPrincipal2 == professeur)
        fait = true;
      else if (classe.ProfPrincipal == 0 ||
               classe.ProfPrincipal == WinProfesseur::NumeroProfesseurParDefaut())
        fait = WinClasse::ModifierProfPrincipalClasseCourante(professeur);
      else
        fait = WinClasse::ModifierProfPrincipal2ClasseCourante(professeur);
    }
    if (!fait) avertir();
  }
  return statut;
}

void TImportExport::NouveauCode(std::string& texte) {
  // The count rises before it is used, so a new engine starts at 00001 and its sixteenth code is
  // 00010. One counter serves the whole engine, which keeps codes made for different tables apart.
  ++Compteur;
  texte = Format("%.5x", static_cast<std::int64_t>(Compteur));
}

void TImportExport::Journaliser(int genre, const std::string& texte, bool afficher) {
  // Without a trace the wait window's text is not changed either, since this return comes before
  // the display.
  if (!AvecTrace) return;
  const char* prefixe = genre == 1 ? "WARNING : " : genre == 2 ? "ERREUR : " : "";
  Journal.push_back(prefixe + texte);
  // The window gets the text without its prefix, and only when it differs from the last one shown,
  // which spares a redraw and a round of messages. Handling the messages lets the window refresh
  // during a long run.
  if (afficher && Patience && texte != DernierTexteAffiche) {
    DernierTexteAffiche = texte;
    Patience->SetTexteInfoProgression(texte);
    Noyau::TraiterMessages();
  }
}

// The blank line also clears the window's text, and with it the last text remembered, so the same
// message can be shown again afterwards.
void TImportExport::JournaliserLigneVide() { Journaliser(0, std::string(), true); }

void TImportExport::JournaliserStatut(const TErreurStatut* statut) {
  // A status not marked to be reported leaves no line. Of the others, all reach the journal, but
  // only those meant for the user also appear in the wait window.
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
  // Kept whether or not there is a trace, so the closing message does not depend on the journal.
  MessagesPourUtilisateur.push_back(statut.Message);
}

namespace ImportExport {

const std::vector<TLigneRegistreSTS>& Registre() { return RegistreModifiable(); }

void EnregistrerTable(TLigneRegistreSTS ligne) {
  // Registering a class again replaces its row. The removal comes before the search for the place
  // because erasing would invalidate the iterator, and ligne is a copy, so its name outlives the
  // erased row.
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

std::uint32_t CleVersNumeroArticle(const std::string& cle, std::uint8_t numeroTable, bool creer,
                                   bool erreur, TImportExport& importExport,
                                   PErreurStatut& statut) {
  return TConversionImportExport::CleVersNumeroArticle(cle, numeroTable, creer, erreur, &importExport,
                                                       statut);
}

std::string NumeroArticleVersCle(std::uint32_t numero, std::uint8_t numeroTable,
                                 PErreurStatut& statut, TImportExport& importExport) {
  std::string code;
  TConversionImportExport::NumeroArticleVersCle(numero, numeroTable, code, statut, &importExport);
  return code;
}

void Initialiser() {
  Crochets::Declarer("ImportExport::Services", "zem_exchange_stsweb", Services,
                     {ZEM_CROCHET(TServicesImport, ChoisirTables, "FrameChoixImportSTSWEB"),
                      ZEM_CROCHET(TServicesImport, SaisirEtablissement, "FicMenusOperations"),
                      ZEM_CROCHET(TServicesImport, SaisirDeuxiemeEtablissement, "FicMenusOperations"),
                      ZEM_CROCHET(TServicesImport, InitialiserNouvelleBase, "FicMenusOperations"),
                      ZEM_CROCHET(TServicesImport, Completer, "CompletionImport"),
                      ZEM_CROCHET(TServicesImport, ViderTablesNationales, "CompletionImport"),
                      ZEM_CROCHET(TServicesImport, AfficherRapport, "FicRapportSTSWEB")});
  // Every service goes back to none, so screens must install theirs after this call; one installed
  // earlier would be lost.
  Services = {};
  Traduction::AjouterTextes(Textes);
  TableImportExport::Initialiser();
}

}  // namespace ImportExport

}  // namespace zem
