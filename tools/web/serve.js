// A small web server for the browser version: serves one folder on localhost
// with the headers the page needs, and prints its address.
//   node serve.js FOLDER [PORT]      (PORT 0 picks a free one)
//
// The program's two threads are workers sharing memory, which browsers allow
// only on a cross-origin isolated page: hence the two Cross-Origin headers.
// A file with a .gz beside it is sent compressed to browsers that take gzip.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.wav': 'audio/wav',
  '.json': 'application/json',
};

function send(response, status, headers, body) {
  response.writeHead(status, Object.assign({
    'Cross-Origin-Opener-Policy': 'same-origin',
    'Cross-Origin-Embedder-Policy': 'require-corp',
    'Cross-Origin-Resource-Policy': 'same-origin',
    'Cache-Control': 'no-cache',
  }, headers));
  response.end(body);
}

function serve(root, request, response) {
  let name;
  try {
    name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
  } catch (error) {
    return send(response, 400, {'Content-Type': 'text/plain'}, 'bad address\n');
  }
  if (name.endsWith('/')) name += 'index.html';
  const file = path.join(root, path.normalize(name));
  if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    return send(response, 404, {'Content-Type': 'text/plain'}, 'not found\n');
  }
  const headers = {'Content-Type': types[path.extname(file)] || 'application/octet-stream'};
  let body = file;
  const accepts = /\bgzip\b/.test(request.headers['accept-encoding'] || '');
  if (accepts && fs.existsSync(file + '.gz')) {
    body = file + '.gz';
    headers['Content-Encoding'] = 'gzip';
    headers['Vary'] = 'Accept-Encoding';
  }
  headers['Content-Length'] = fs.statSync(body).size;
  send(response, 200, headers, request.method === 'HEAD' ? undefined : fs.readFileSync(body));
}

const root = path.resolve(process.argv[2] || '.');
const port = Number(process.argv[3] || 8013);
const server = http.createServer((request, response) => serve(root, request, response));
server.listen(port, '127.0.0.1', () => {
  console.log(`http://localhost:${server.address().port}/`);
});
for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => server.close(() => process.exit(0)));
