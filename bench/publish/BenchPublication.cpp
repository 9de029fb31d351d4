// Cost of the texts and e-mails the program publishes: a long French text
// made ASCII HTML for a web page, and a mailing of many HTML messages with an
// attachment over one connection to a mail server on loopback (a sink in
// process that accepts every message).

#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "bench/support/TailleBanc.h"
#include "framework/EntiteHtml.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "publish/mail/CourrierHTML.h"
#include "publish/mail/ParametresInternet.h"
#include "publish/sms/GestionSMS.h"

namespace {

// A French text of about 1 MB holding 50,000 accented letters.
std::string TexteFrancais() {
  const std::string phrase = "Le professeur de mathématiques réunit les élèves de 4e <B> & leurs "
                             "parents, salle 12, à la fin du trimestre. ";
  std::string t;
  while (t.size() < 1'000'000) t += phrase;
  return t;
}

void BM_TexteVersHtmlAscii(benchmark::State& state) {
  const std::string texte = TexteFrancais();
  std::size_t taille = 0;
  for (auto _ : state) {
    const std::string html = zem::TexteVersHtmlAscii(texte);
    taille = html.size();
    benchmark::DoNotOptimize(html.data());
  }
  state.counters["octets_html"] = static_cast<double>(taille);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * texte.size()));
}
BENCHMARK(BM_TexteVersHtmlAscii)->Unit(benchmark::kMillisecond);

// A gateway's reply of 10,000 SMS elements scrambled on the wire, then
// unscrambled, as an update of every message of a year goes.
void BM_BrouillageReponseSMS(benchmark::State& state) {
  std::string reponse = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<QSMS VERSION=\"2.0\">";
  for (int i = 0; i < 10000; ++i)
    reponse += "<SMS PNSMID=\"261218130405" + std::to_string(100 + i % 900) +
               "\" TEL=\"0612345678\" STATUT=\"0\" ERREUR=\"\" COUT=\"0,07\">Réunion parents-"
               "professeurs le jeudi 12 à 17 h en salle 104.</SMS>";
  reponse += "<REPONSE>0</REPONSE></QSMS>";
  const zem::ParametresInternet::TReglagesPasserelle reglages;
  bool egal = true;
  for (auto _ : state) {
    const std::string fil = zem::ParametresInternet::CrypterSMS(reponse, reglages);
    egal = zem::ParametresInternet::DecrypterSMS(fil, reglages) == reponse;
    benchmark::DoNotOptimize(egal);
  }
  if (!egal) state.SkipWithError("the reply does not come back whole");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * reponse.size() * 2));
}
BENCHMARK(BM_BrouillageReponseSMS)->Unit(benchmark::kMillisecond);

// Sending 10,000 SMS: their 100 request bodies built and scrambled; then the
// update of all of them: a reply of 10,000 SMS elements unscrambled, checked
// and read into the list.
void BM_EnvoiEtReponseSMS(benchmark::State& state) {
  const std::size_t nombre = zem::Banc::Taille<std::size_t>(10000, 300);
  std::string modele = (std::filesystem::temp_directory_path() / "zem-bench-sms-XXXXXX").string();
  if (!mkdtemp(modele.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::filesystem::path dossier = modele;
  zem::Registre::DefinirFichierReglages((dossier / "registre.ini").string());
  zem::GestionSMS::Initialiser();
  const zem::GestionSMS::TypeEnteteSMS entete{"C0042", "0750001A", "ZEM", "12", "0", "9", "2"};
  zem::GestionSMS::TypeTabSMS liste(nombre);
  std::string reponse = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<QSMS VERSION=\"2.0\">";
  for (std::size_t i = 0; i < nombre; ++i) {
    liste[i].PNSMID = "261218130405" + std::to_string(100 + i % 900);
    liste[i].Telephone = "0612345678";
    liste[i].Texte = "Réunion parents-professeurs le jeudi 12 à 17 h en salle 104 : merci de "
                     "confirmer votre présence auprès du secrétariat.";
    reponse += "<SMS PNSMID=\"" + liste[i].PNSMID +
               "\" TEL=\"0612345678\" STATUT=\"0\" ERREUR=\"\" COUT=\"0,07\">Réunion parents-"
               "professeurs le jeudi 12 à 17 h en salle 104.</SMS>";
  }
  reponse += "<REPONSE>0</REPONSE></QSMS>";
  std::size_t octetsEnvoyes = 0, lues = 0, corps = 0;
  bool erreur = false;
  {
    zem::GestionSMS::TFicheSMS fiche;
    const std::string fil = zem::ParametresInternet::CrypterSMS(reponse, fiche.Reglages());
    for (auto _ : state) {
      octetsEnvoyes = corps = 0;
      for (std::size_t premier = 0; premier < nombre; premier += zem::GestionSMS::TailleLotEnvoi) {
        fiche.CreerEntete(entete);
        fiche.AjouterSMS(premier, std::min(zem::GestionSMS::TailleLotEnvoi, nombre - premier), liste);
        const std::string envoi =
            "xml=" + zem::ParametresInternet::CrypterSMS(fiche.TexteRequete(), fiche.Reglages());
        octetsEnvoyes += envoi.size();
        ++corps;
        benchmark::DoNotOptimize(envoi.data());
      }
      zem::GestionSMS::TypeTabSMS recues;
      lues = 0;
      if (!fiche.ChargerReponse(zem::ParametresInternet::DecrypterSMS(fil, fiche.Reglages())) ||
          !fiche.AnalyserReponse() || !fiche.LireReponses(lues, recues))
        erreur = true;
    }
  }
  if (erreur || lues != nombre || corps != (nombre + 99) / 100)
    state.SkipWithError("the bodies or the reply are not whole");
  state.counters["corps"] = static_cast<double>(corps);
  state.counters["octets_envoyes"] = static_cast<double>(octetsEnvoyes);
  state.counters["sms_lus"] = static_cast<double>(lues);
  zem::Registre::DefinirFichierReglages("");
  std::error_code e;
  std::filesystem::remove_all(dossier, e);
}
BENCHMARK(BM_EnvoiEtReponseSMS)->Unit(benchmark::kMillisecond);

// A mail server that accepts everything, on loopback, one connection at a time.
class TPuitsSmtp {
 public:
  TPuitsSmtp() {
    ecoute_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(ecoute_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(ecoute_, 4);
    socklen_t l = sizeof a;
    getsockname(ecoute_, reinterpret_cast<sockaddr*>(&a), &l);
    port_ = ntohs(a.sin_port);
    fil_ = std::thread([this] { Servir(); });
  }
  ~TPuitsSmtp() {
    fin_ = true;
    shutdown(ecoute_, SHUT_RDWR);
    close(ecoute_);
    fil_.join();
  }
  int Port() const { return port_; }
  int Messages() const { return messages_; }
  int Connexions() const { return connexions_; }

 private:
  static void Ecrire(int s, const char* texte) { (void)!send(s, texte, strlen(texte), MSG_NOSIGNAL); }
  void Servir() {
    while (!fin_) {
      const int s = accept(ecoute_, nullptr, nullptr);
      if (s < 0) return;
      ++connexions_;
      Ecrire(s, "220 puits\r\n");
      std::string tampon;
      bool donnees = false, fini = false;
      char bloc[65536];
      while (!fini) {
        const ssize_t n = recv(s, bloc, sizeof bloc, 0);
        if (n <= 0) break;
        tampon.append(bloc, static_cast<std::size_t>(n));
        while (!fini) {
          if (donnees) {
            const std::size_t f = tampon.find("\r\n.\r\n");
            if (f == std::string::npos) {
              if (tampon.size() > 8) tampon.erase(0, tampon.size() - 8);
              break;
            }
            tampon.erase(0, f + 5);
            donnees = false;
            ++messages_;
            Ecrire(s, "250 ok\r\n");
            continue;
          }
          const std::size_t f = tampon.find("\r\n");
          if (f == std::string::npos) break;
          const std::string ligne = tampon.substr(0, f);
          tampon.erase(0, f + 2);
          if (ligne.rfind("EHLO", 0) == 0) {
            Ecrire(s, "250-puits\r\n250 8BITMIME\r\n");
          } else if (ligne == "DATA") {
            Ecrire(s, "354 go\r\n");
            donnees = true;
            tampon.insert(0, "\r\n");
          } else if (ligne == "QUIT") {
            Ecrire(s, "221 bye\r\n");
            fini = true;
          } else {
            Ecrire(s, "250 ok\r\n");
          }
        }
      }
      close(s);
    }
  }
  int ecoute_ = -1;
  int port_ = 0;
  std::atomic<bool> fin_{false};
  std::atomic<int> messages_{0}, connexions_{0};
  std::thread fil_;
};

void BM_CourriersUneConnexion(benchmark::State& state) {
  const int nombre = zem::Banc::Taille(2000, 20);
  std::string modele = (std::filesystem::temp_directory_path() / "zem-bench-mail-XXXXXX").string();
  if (!mkdtemp(modele.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::filesystem::path dossier = modele;
  zem::Registre::DefinirFichierReglages((dossier / "registre.ini").string());
  zem::CourrierHTML::Initialiser();
  TPuitsSmtp puits;
  zem::TypeInfosInternet infos;
  infos.ServeurSMTP = "127.0.0.1";
  infos.PortSMTP = std::to_string(puits.Port());
  infos.Email = "vie.scolaire@college.fr";
  infos.Nom = "Collège";
  zem::ParametresInternet::EcrireRegistreCorvane(infos, true);
  const std::filesystem::path piece = dossier / "Page001.gif";
  {
    std::ofstream f(piece, std::ios::binary);
    for (int i = 0; i < 100 * 1024; ++i) f.put(static_cast<char>(i * 31));
  }
  std::string ligne = "<p>L'emploi du temps de la classe de 4e A est modifié à partir du lundi.</p>";
  std::vector<std::string> lignes;
  for (std::size_t t = 0; t < 5 * 1024; t += ligne.size()) lignes.push_back(ligne);
  bool erreur = false;
  for (auto _ : state) {
    zem::TCourrierHTML m;
    if (!m.Connecter()) {
      erreur = true;
      break;
    }
    m.Sujet = "Emploi du temps";
    m.Lignes = lignes;
    m.PiecesJointes = {piece.string()};
    for (int i = 0; i < nombre && !erreur; ++i) {
      m.AdresseDestinataire = "parent" + std::to_string(i) + "@famille.fr";
      if (!m.Envoyer()) erreur = true;
    }
    zem::CourrierHTML::FermerConnexion();
  }
  if (erreur) state.SkipWithError("a message was refused");
  state.counters["messages"] = puits.Messages();
  state.counters["connexions"] = puits.Connexions();
  zem::CourrierHTML::Finaliser();
  zem::Registre::DefinirFichierReglages("");
  std::error_code e;
  std::filesystem::remove_all(dossier, e);
}
BENCHMARK(BM_CourriersUneConnexion)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
