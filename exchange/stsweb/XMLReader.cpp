/*
 * Reads an exchange file into the record tables, in one recursive walk. Lire refuses a wrong root
 * or an invalid document, then LireContenu classifies each child element and sends it to the
 * method for its kind. A list or single-record table gets a reader of its own, while a group is
 * read by the same reader. LireArticle stores a record before it reads the lists nested in it,
 * because those records link to the stored row. Statuses travel back up: null means go on, and a
 * blocking or abandoning one ends the whole reading.
 */
#include "exchange/stsweb/XMLReader.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>

#include "exchange/stsweb/ArticleImportExport.h"
#include "exchange/stsweb/ImportExport.h"
#include "exchange/stsweb/TableImportExport.h"
#include "framework/FIO.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"

namespace zem {

namespace XMLReader {
// The extern is needed: a const at namespace scope is otherwise private to its own source file.
extern const char* const DonneesSchema;
}  // namespace XMLReader

namespace XMLReader {
namespace {

const Traduction::TTexte Textes[] = {
    {"XMLReaderMauvaisFichier",
     "Le fichier choisi n'est pas un fichier d'échange STS-Web (son élément racine n'est pas "
     "STS_ZEM)"},
};

}  // namespace
}  // namespace XMLReader

namespace {

// Flags combine by bitwise or, so one status can be an error and also be meant for the user.
constexpr std::uint8_t kErreurPourUtilisateur =
    TErreurStatut::StatutErreur | TErreurStatut::StatutPourUtilisateur;
constexpr std::uint8_t kErreurARapporter =
    TErreurStatut::StatutErreur | TErreurStatut::StatutARapporter;

// The elements each table may hold, by the table number of the reader.
struct TElementsTable {
  // The number of the table whose reader uses these entries, not the table they lead to; that one
  // is in each entry.
  std::uint8_t Table;
  std::vector<TAssociationCleBase> Elements;
};

const std::vector<TElementsTable>& TableElements() {
  // An entry reads as name, table it leads to, kind. For instance "DISCIPLINES" under table 13
  // opens table 25, whose own row then accepts "DISCIPLINE" as a record. Groups carry 0 because
  // they open no table: their children are looked up in the same row, which is why the lists
  // inside "DONNEES" or "STRUCTURE" are entries of table 0. A list may be reached from several
  // tables, as "SERVICES" is from 15 and 16.
  static const std::vector<TElementsTable> table = {
      {0,
       {{"STS_ZEM", 0, geRacine},
        {"PARAMETRES", 0, geGroupe},
        {"NOMENCLATURES", 0, geGroupe},
        {"DONNEES", 0, geGroupe},
        {"STRUCTURE", 0, geGroupe},
        {"UAJ", 1, geTableUnique},
        {"ANNEE_SCOLAIRE", 2, geTableUnique},
        {"TYPES_AHE", 4, geListe},
        {"CIVILITES", 5, geListe},
        {"MEFSTATS4", 6, geListe},
        {"TAUX_PONDS", 7, geListe},
        {"MODS_COURS", 8, geListe},
        {"CONTRATS", 9, geListe},
        {"MATIERES", 10, geListe},
        {"MEFS", 11, geListe},
        {"PROGRAMMES", 12, geListe},
        {"INDIVIDUS", 13, geListe},
        {"DIVISIONS", 15, geListe},
        {"GROUPES", 16, geListe}}},
      {1, {{"ACADEMIE", 3, geTableUnique}}},
      {4, {{"TYPE_AHE", 4, geArticle}}},
      {5, {{"CIVILITE", 5, geArticle}}},
      {6, {{"MEFSTAT4", 6, geArticle}}},
      {7, {{"TAUX_POND", 7, geArticle}}},
      {8, {{"MOD_COURS", 8, geArticle}}},
      {9, {{"CONTRAT", 9, geArticle}}},
      {10, {{"MATIERE", 10, geArticle}}},
      {11, {{"MEF", 11, geArticle}}},
      {12, {{"PROGRAMME", 12, geArticle}}},
      {13,
       {{"PROFS_PRINC", 14, geListe}, {"DISCIPLINES", 25, geListe}, {"INDIVIDU", 13, geArticle}}},
      {14, {{"PROF_PRINC", 14, geArticle}}},
      {15,
       {{"DIVISION", 15, geArticle},
        {"MEFS_APPARTENANCE", 18, geListe},
        {"SERVICES", 17, geListe}}},
      {16,
       {{"GROUPE", 16, geArticle},
        {"DIVISIONS_APPARTENANCE", 19, geListe},
        {"MEFS_APPARTENANCE", 18, geListe},
        {"SERVICES", 17, geListe}}},
      {17, {{"SERVICE", 17, geArticle}, {"ENSEIGNANTS", 22, geListe}}},
      {18, {{"MEF_APPARTENANCE", 18, geArticle}}},
      {19, {{"DIVISION_APPARTENANCE", 19, geArticle}}},
      {22, {{"ENSEIGNANT", 22, geArticle}}},
      {25, {{"DISCIPLINE", 25, geArticle}}},
  };
  return table;
}

// The field names of each table, by field number; an empty name is a link
// field that the record fills from its parent.
const std::vector<std::pair<std::uint8_t, std::vector<std::string>>>& TableNomsChamps() {
  // The position of a name is the field number given to Convertir, so the empty entries must keep
  // their place. In table 17, "CO_ENS" is field 5 because the two link fields take positions 2 and
  // 3; dropping them would send its text to field 3.
  static const std::vector<std::pair<std::uint8_t, std::vector<std::string>>> table = {
      {1,
       {"CODE", "SIGLE", "DENOM_PRINC", "DENOM_COMPL", "CODE_NATURE", "CODE_CATEGORIE",
        "MENTION_DISTRIBUTION", "ADRESSE", "COMMUNE", "CODE_POSTAL", "BOITE_POSTALE", "CEDEX",
        "TELEPHONE", "STATUT", "ETABLISSEMENT_SENSIBLE"}},
      {2, {"ANNEE", "DATE_DEBUT", "DATE_FIN"}},
      {3, {"CODE", "LIBELLE"}},
      {4, {"CODE", "LIBELLE_COURT", "LIBELLE_LONG"}},
      {5, {"CODE", "LIBELLE_COURT", "LIBELLE_LONG"}},
      {6, {"CODE", "LIBELLE_COURT", "LIBELLE_LONG", "INDEMNITE_PP_AUTORISEE"}},
      {7, {"TAUX", "CPGE_BTS"}},
      {8, {"CODE", "LIBELLE_COURT", "LIBELLE_LONG", "CO_ENS"}},
      {9, {"CODE", "CODE_GESTION", "LIBELLE_COURT", "LIBELLE_LONG"}},
      {10, {"CODE", "CODE_GESTION", "LIBELLE_COURT", "LIBELLE_LONG", "LIBELLE_EDITION"}},
      {11,
       {"CODE", "FORMATION", "SPECIALITE", "LIBELLE_LONG", "LIBELLE_EDITION", "MEFSTAT11",
        "MEFSTAT4"}},
      {12, {"CODE_MEF", "CODE_MATIERE", "HORAIRE"}},
      {13,
       {"TYPE", "ID", "SEXE", "CIVILITE", "NOM_USAGE", "NOM_PATRONYMIQUE", "PRENOM",
        "DATE_NAISSANCE", "GRADE", "FONCTION"}},
      {14, {"", "CODE_STRUCTURE", "DATE_DEBUT", "DATE_FIN"}},
      {15, {"CODE", "LIBELLE_LONG", "EFFECTIF_PREVU", "EFFECTIF_CALCULE", "CODE_CONTRAT", "TAUX"}},
      {16,
       {"CODE", "LIBELLE_LONG", "EFFECTIF_PREVU", "EFFECTIF_CALCULE", "EFFECTIF_MAX_ZEM",
        "CODE_CONTRAT"}},
      {17, {"CODE_MATIERE", "CODE_MOD_COURS", "", "", "HEURES_STRUCTURE", "CO_ENS"}},
      {18, {"CODE", "", "", "EFFECTIF_PREVU", "EFFECTIF_CALCULE"}},
      {19, {"CODE", "", "EFFECTIF_PREVU", "EFFECTIF_CALCULE"}},
      {22, {"", "TYPE", "ID", "HEURES_AGENT", "TAUX_PONDERATION"}},
      {25, {"", "CODE", "LIBELLE_COURT", "NB_HEURES"}},
  };
  return table;
}

// A status that stops every reader on its way up.
bool Arrete(const TErreurStatut* s) {
  return TErreurStatut::EstAbandon(s) || TErreurStatut::EstBloquant(s);
}

}  // namespace

TXMLReader::TXMLReader(TImportExport& importExport, TXMLReader* readerParent,
                       std::uint8_t numeroTable, TTableImportExport* table)
    : ReaderParent(readerParent), ImportExport(&importExport), Table(table) {
  // A number without a row leaves the list empty. Table 2 has field names but no nested elements,
  // and table 0 has elements but no field names, so the document reader never takes an element for
  // a field.
  for (const TElementsTable& e : TableElements())
    if (e.Table == numeroTable) Elements = e.Elements;
  for (const auto& [numero, noms] : TableNomsChamps())
    if (numero == numeroTable) NomsChamps = noms;
}

// Covers the case where an exception leaves LireArticle before its own release of the article.
TXMLReader::~TXMLReader() { RendreArticle(); }

// The pointer is cleared after the release, so calling this twice in a row does no harm, and a
// field met outside a record finds no article to write to.
void TXMLReader::RendreArticle() {
  if (ArticleCourant) ArticleCourant->Liberer();
  ArticleCourant = nullptr;
}

int TXMLReader::NumeroChamp(const std::string& nom) const {
  // Without this test an empty name would match the first link field, which the file must not
  // fill.
  if (nom.empty()) return -1;
  for (std::size_t i = 0; i < NomsChamps.size(); ++i)
    if (NomsChamps[i] == nom) return static_cast<int>(i);
  return -1;
}

std::string TXMLReader::NomTable() const { return Table ? Table->NomClasse() : std::string(); }

// The element table is searched before the field names, so an entry there wins if a name is in
// both. An unknown element is journaled and then ignored with all it contains; it does not stop
// the reading.
TGenreElementSTS TXMLReader::Classer(const TNoeudXML& noeud, TAssociationCleBase& entree) {
  const std::string nom = noeud.Nom();
  for (const TAssociationCleBase& e : Elements)
    if (e.Nom == nom) {
      entree = e;
      return e.Genre;
    }
  if (NumeroChamp(nom) >= 0) {
    // A field leads to no table, hence the 0.
    entree = {nom, 0, geChamp};
    return geChamp;
  }
  if (Table)
    ImportExport->Journaliser(1, Format("Table %s = Noeud %s non connu", NomTable(), nom));
  else
    ImportExport->Journaliser(1, Format("Noeud %s non connu", nom));
  entree = {};
  return geInconnu;
}

PErreurStatut TXMLReader::LireChamp(const TNoeudXML& noeud) {
  const int numero = NumeroChamp(noeud.Nom());
  if (numero < 0) {
    ImportExport->Journaliser(1, Format("Champ sans correspondant %s", noeud.Nom()));
    return nullptr;
  }
  // A field element placed directly under a list, outside any record, has nowhere to go and is
  // dropped.
  if (!ArticleCourant) return nullptr;
  return ArticleCourant->Convertir(numero, noeud.Texte());
}

// Reads what an element contains, on behalf of this reader's table. Attributes are read for a
// record alone, so those of lists, groups and the root are ignored. With collecte set, nested
// lists and single-record tables are put aside for the caller instead of being read at once;
// without it they are read on the spot.
PErreurStatut TXMLReader::LireContenu(
    const TNoeudXML& noeud, bool avecAttributs,
    std::vector<std::pair<TNoeudXML, TAssociationCleBase>>* collecte) {
  // An excluded table counts as read without error, so the elements after it are still read.
  if (Table && ImportExport->EstTableExclue(Table->NomClasse())) return nullptr;
  try {
    if (avecAttributs) {
      for (const TNoeudXML& attribut : noeud.Attributs()) {
        ImportExport->Progresser();
        const int numero = NumeroChamp(attribut.Nom());
        // Attributes and child elements share the same field names and numbers; an attribute
        // without a number is journaled and skipped.
        if (numero < 0 || !ArticleCourant) {
          ImportExport->Journaliser(1, Format("Attribut non géré %s", attribut.Nom()));
          continue;
        }
        PErreurStatut s = ArticleCourant->Convertir(numero, attribut.Texte());
        if (!s) continue;
        ImportExport->JournaliserStatut(s.get());
        // A warning lets the next attribute be read; any other status gives up the record.
        if (!TErreurStatut::EstAvertissement(s.get())) return s;
        if (TErreurStatut::EstPourUtilisateur(s.get())) ImportExport->NoterPourUtilisateur(*s);
      }
    }
    for (const TNoeudXML& enfant : noeud.Enfants()) {
      // Text, comments and other nodes between the elements are passed over without counting as
      // progress.
      if (!enfant.EstElement()) continue;
      ImportExport->Progresser();
      TAssociationCleBase entree;
      const TGenreElementSTS genre = Classer(enfant, entree);
      PErreurStatut s;
      switch (genre) {
        case geListe:
        case geTableUnique:
          // Only LireArticle passes collecte, since its record has no row yet at this point.
          if (collecte)
            collecte->emplace_back(enfant, entree);
          else if (genre == geListe)
            s = LireListe(enfant, entree.NumeroTable);
          else
            s = LireTableUnique(enfant, entree.NumeroTable);
          break;
        case geArticle:
          s = LireArticle(enfant);
          break;
        case geGroupe:
          // The same reader goes one level down, so the group's children are classified with this
          // reader's own entries.
          s = LireContenu(enfant, false, nullptr);
          break;
        case geChamp:
          s = LireChamp(enfant);
          break;
        default:
          break;
      }
      if (!s) continue;
      ImportExport->JournaliserStatut(s.get());
      // A bad record is skipped and a field's warning passed over; anything
      // else (an error of a field, a list or a group) stops the reading.
      if (Arrete(s.get())) return s;
      // For example, a refused "DIVISION" leaves the next one to be read, while an error from a
      // nested list is returned to whoever called.
      const bool passe =
          genre == geArticle || (genre == geChamp && TErreurStatut::EstAvertissement(s.get()));
      if (!passe) return s;
      // A field's warning meant for the user (a code of the file that names
      // no record) is said at the run's end, not only journaled.
      if (genre == geChamp && TErreurStatut::EstPourUtilisateur(s.get()))
        ImportExport->NoterPourUtilisateur(*s);
    }
  } catch (const std::exception& e) {
    // Part of the file unread is not a file read: the status stops every
    // reader on its way up, and the run fails (and is undone).
    ImportExport->Journaliser(2, e.what());
    // The bits are added to an error already meant for the user; the blocking one is what makes
    // Arrete true in the callers.
    return std::make_unique<TErreurStatut>(
        Format("Erreur lors de la lecture de l'élément %s : %s", noeud.Nom(), e.what()),
        kErreurPourUtilisateur | TErreurStatut::StatutBloquant | TErreurStatut::StatutARapporter);
  }
  return nullptr;
}

// Finds the driver's table for an element. When there is none, the failure is journaled here and
// left in statut, so callers just return it.
TTableImportExport* TXMLReader::TableOuverte(const TNoeudXML& noeud, std::uint8_t numeroTable,
                                             PErreurStatut& statut) {
  TTableImportExport* table = ImportExport->Table(numeroTable);
  if (!table) {
    statut = std::make_unique<TErreurStatut>(Format("La Table %s n'est pas ouverte", noeud.Nom()),
                                             kErreurARapporter);
    ImportExport->Journaliser(2, statut->Message);
  }
  return table;
}

PErreurStatut TXMLReader::LireListe(const TNoeudXML& noeud, std::uint8_t numeroTable) {
  PErreurStatut s;
  TTableImportExport* table = TableOuverte(noeud, numeroTable, s);
  if (!table) return s;
  // Only the document reader has no table, so the progress messages are given for the top lists
  // and not for each list nested in a record.
  if (!Table) ImportExport->Journaliser(0, Format("Lecture des données %s.", noeud.Nom()), true);
  {
    // The new reader points back to this one: its records take this reader's current article as
    // their parent. The block destroys it, and so releases its last article, before the count is
    // journaled.
    TXMLReader lecteur(*ImportExport, this, numeroTable, table);
    s = lecteur.LireContenu(noeud, false, nullptr);
  }
  if (!Table)
    ImportExport->Journaliser(
        0, Format("-> %d informations de type %s lues.", table->NombreArticles, noeud.Nom()), true);
  return s;
}

// Reads an element that is itself the one record of its table, such as "UAJ": there is no list
// around it, so the new reader goes straight to LireArticle.
PErreurStatut TXMLReader::LireTableUnique(const TNoeudXML& noeud, std::uint8_t numeroTable) {
  PErreurStatut s;
  TTableImportExport* table = TableOuverte(noeud, numeroTable, s);
  if (!table) return s;
  // An excluded table stores no record, not even an empty one.
  if (ImportExport->EstTableExclue(table->NomClasse())) return nullptr;
  {
    TXMLReader lecteur(*ImportExport, this, numeroTable, table);
    s = lecteur.LireArticle(noeud);
  }
  // A record that could not be read does not stop its surroundings: its status is journaled and
  // dropped, unless it must end the whole reading.
  if (!s || Arrete(s.get())) return s;
  ImportExport->JournaliserStatut(s.get());
  return nullptr;
}

// Reads one record in a fixed order: link to the parent, attributes and fields, TerminerLecture,
// Creer, and last the nested lists. A status at any step skips the steps after it, so a record
// whose fields failed is never stored. When a nested list fails, the row already created stays and
// the lists after it are not read.
PErreurStatut TXMLReader::LireArticle(const TNoeudXML& noeud) {
  if (!Table) return nullptr;
  RendreArticle();
  ArticleCourant = dynamic_cast<TArticleImportExport*>(
      Table->ClasseArticle->ArticleTransitoire(nullptr, AucuneLigne));
  if (!ArticleCourant) return nullptr;
  // Null for the records of a top list, because the document reader never has a current article.
  ArticleCourant->Parent = ReaderParent ? ReaderParent->ArticleCourant : nullptr;
  ArticleCourant->ImportExport = ImportExport;

  std::vector<std::pair<TNoeudXML, TAssociationCleBase>> collecte;
  // Done before the fields, and with any status, even a warning, the record is neither read nor
  // created.
  PErreurStatut s = ArticleCourant->LierAuParent();
  if (!s) {
    s = LireContenu(noeud, true, &collecte);
    if (s)
      ImportExport->Journaliser(2, Format("Erreur lors la lecture de l'article %s (ligne %d)",
                                          noeud.Nom(), static_cast<std::int64_t>(noeud.Ligne())));
  }
  if (!s) {
    s = ArticleCourant->TerminerLecture();
    if (!s) {
      // Creer returns an exception object on failure and null on success; the failure is turned
      // into a status so that it travels like the others.
      if (std::unique_ptr<TErreur> erreur = ArticleCourant->Creer(Table)) {
        s = TErreurStatut::CreerDepuisException(std::move(erreur), kErreurARapporter);
        ImportExport->JournaliserStatut(s.get());
      } else {
        // The article now stands for its row: the nested lists read after it
        // link their records to that row.
        for (const auto& [enfant, entree] : collecte) {
          // Example: the "DISCIPLINES" of an "INDIVIDU" were put aside during the field reading
          // and are read now, with ArticleCourant still on that person.
          s = entree.Genre == geListe ? LireListe(enfant, entree.NumeroTable)
                                      : LireTableUnique(enfant, entree.NumeroTable);
          if (s) {
            ImportExport->Journaliser(2, "Erreur lors de lecture de tables filles");
            break;
          }
        }
      }
    }
  }
  // Released only after the nested lists, whose records use this article as their parent.
  RendreArticle();
  return s;
}

// To be called on a reader made with table number 0: that row alone has a root entry, and any
// other reader would refuse every file.
PErreurStatut TXMLReader::Lire(const std::string& fichier) {
  PDocumentXML document;
  if (PErreurStatut s = TUtilitaireXML::CreerDocument(document)) return s;
  if (PErreurStatut s = TUtilitaireXML::ChargerFichier(fichier, document, nullptr)) return s;
  const std::string schema = XMLReader::CheminSchema();

  TNoeudXML racine = document->ElementDocument();
  const std::string nomRacine = racine ? racine.Nom() : std::string();
  PErreurStatut s;
  bool racineConnue = false;
  for (const TAssociationCleBase& e : Elements)
    if (e.Genre == geRacine && e.Nom == nomRacine) racineConnue = true;
  // Tested before the schema, so that a file of another kind gets a message that says so rather
  // than a validation error. VerifierRacine, when set, may give a more precise refusal for that
  // name; an empty answer falls back on the general text. A document without a root element has an
  // empty name and is refused here too.
  if (!racineConnue) {
    std::string refus = VerifierRacine ? VerifierRacine(nomRacine) : std::string();
    if (refus.empty()) refus = Traduction::Traduire("XMLReaderMauvaisFichier");
    s = std::make_unique<TErreurStatut>(refus, kErreurPourUtilisateur);
  } else {
    s = TUtilitaireXML::ValiderParSchema(document, schema, nullptr);
  }
  // Nothing has been read into the tables yet when a file is refused here.
  if (s) {
    ImportExport->Journaliser(2, "Les données ne sont pas valides.");
    return s;
  }
  ImportExport->Journaliser(0, "Les données sont valides.");

  ImportExport->DateFichier = FIO::DateFichier(fichier);
  std::int32_t nombre = 0;
  TUtilitaireXML::CompterNoeuds(racine, nombre);
  // The gauge is optional. Its maximum is the node count, against which LireContenu advances for
  // each attribute and child element.
  if (ImportExport->Patience) {
    ImportExport->Patience->SetValeurMin(0);
    ImportExport->Patience->SetValeurMax(nombre);
  }
  s = LireContenu(racine, false, nullptr);
  // Excluded tables and unknown elements are not walked, so the gauge may stop short; a complete
  // reading moves it to the end.
  if (!s && ImportExport->Patience) ImportExport->Patience->SetValeur(nombre);
  return s;
}

namespace XMLReader {

const char* SchemaIntegre() { return DonneesSchema; }

std::string CheminSchema() {
  const std::string dossier = FIO::JoindreChemin(FIO::DossierProgramme(), "schema");
  const std::string chemin = FIO::JoindreChemin(dossier, "sts_zem.xsd");
  // A schema already in the folder is used as it is; the built-in copy is written only when none
  // is found.
  if (std::optional<std::string> trouve = FIO::TrouverEntree(chemin)) return *trouve;
  if (FIO::CreerRepertoires(dossier)) {
    // Written aside then renamed, so that a reader never finds half a schema.
    const std::string travail = chemin + ".tmp";
    {
      // The inner block closes the stream before the rename: the text must be flushed to disk, and
      // Windows does not rename a file that is still open this way.
      std::ofstream flux(FIO::VersChemin(travail), std::ios::binary | std::ios::trunc);
      flux << DonneesSchema;
    }
    std::error_code erreur;
    // The error_code form does not throw. If the rename fails, the temporary file is removed, and
    // the same path is returned in either case.
    std::filesystem::rename(FIO::VersChemin(travail), FIO::VersChemin(chemin), erreur);
    if (erreur) std::filesystem::remove(FIO::VersChemin(travail), erreur);
  }
  return chemin;
}

// Must run before Lire can find the text of its refusal under the key "XMLReaderMauvaisFichier".
void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace XMLReader

}  // namespace zem
